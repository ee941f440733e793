/*
 * Reads and writes the JSON form of a reference that may point at a scene object or a data asset.
 */
#include "engine/data/ObjectRef.h"

#include "engine/data/JsonFields.h"

namespace engine::fields {

ObjectRef ReadObjectRef(const Json& in, ReadContext& context) {
  if (in.is_null()) return nullptr;
  const char* expected = "expected {\"object\": path}, {\"asset\": name} or null";
  // Refusing any size but one rules out an entry that gives both "object" and "asset".
  if (!in.is_object() || in.size() != 1) throw FieldError(expected);
  if (auto object = in.find("object"); object != in.end()) {
    try {
      return context.FindObject(*object);
    } catch (FieldError& e) {
      throw e.In("object");
    }
  }
  if (auto asset = in.find("asset"); asset != in.end()) {
    // No target is written as a bare null, so a null inside "asset" is an error.
    if (asset->is_null()) throw FieldError(expected);
    try {
      return ReadAsset(*asset);
    } catch (FieldError& e) {
      throw e.In("asset");
    }
  }
  throw FieldError(expected);
}

Json WriteObjectRef(const ObjectRef& value, WriteContext& context) {
  if (DataAsset* asset = value.asset()) return {{"asset", asset->name()}};
  if (GameObject* object = value.object()) return {{"object", context.ObjectRef(*object)}};
  return nullptr;
}

}  // namespace engine::fields
