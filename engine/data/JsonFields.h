// Reflected fields as JSON: the visitors that read scene, template and asset files and write the
// state dump and copies, the errors they throw, and the file forms of the field kinds. Only code
// that works on JSON includes this (and with it the JSON library); types that list their fields
// need Reflection.h alone.
#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/Reflection.h"

namespace engine {

// A problem with one value; each level on the way out puts its field name in front, so the
// message ends up as "waves[1].count: expected a whole number".
class FieldError : public std::exception {
 public:
  explicit FieldError(std::string message) : message_(std::move(message)) {}
  // Adds a field name, or an index written as "[2]", in front of the path.
  FieldError& In(std::string_view field);
  FieldError& InItem(size_t index) { return In(ItemName(index)); }
  // "[2]"
  static std::string ItemName(size_t index);
  std::string Describe() const { return path_.empty() ? message_ : path_ + ": " + message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string path_, message_;
};

// A file that cannot be loaded; what() is the whole line to log, file and place included.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How references are read: by path within a file, or into the objects a copy made.
class ReadContext {
 public:
  // Both throw FieldError when `ref` names nothing suitable.
  virtual GameObject* FindObject(const Json& ref) = 0;
  // The first component of the named object that `wanted` accepts.
  virtual Component* FindComponent(const Json& ref, bool (*wanted)(Component&),
                                   const std::type_info& wantedType) = 0;

 protected:
  ~ReadContext() = default;
};

// References by path: within one file, or within a live scene (paths as ObjectPath gives them).
// A path that names several objects maps to null.
class PathContext final : public ReadContext {
 public:
  explicit PathContext(const std::unordered_map<std::string, GameObject*>& objects)
      : objects_(objects) {}
  GameObject* FindObject(const Json& ref) override;
  Component* FindComponent(const Json& ref, bool (*wanted)(Component&),
                           const std::type_info& wantedType) override;

 private:
  const std::unordered_map<std::string, GameObject*>& objects_;
};

// How references are written: as paths (the dump) or as identities (copies).
class WriteContext {
 public:
  virtual Json ObjectRef(GameObject& target) = 0;
  virtual Json ComponentRef(Component& target) = 0;

 protected:
  ~WriteContext() = default;
};

// Reads the fields that `fields(visitor)` lists from a JSON object. A key that no field claims is
// an error; a field without a key keeps its value.
class JsonReader final : public FieldVisitor {
 public:
  JsonReader(const Json& in, ReadContext& context);  // throws FieldError unless `in` is an object
  void Finish() const;                               // throws FieldError for an unclaimed key

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type) override;

 private:
  const Json& in_;
  ReadContext& context_;
  std::vector<std::string_view> claimed_;
};

class JsonWriter final : public FieldVisitor {
 public:
  explicit JsonWriter(WriteContext& context) : context_(context) {}
  Json Take() { return std::move(out_); }

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type) override;

 private:
  WriteContext& context_;
  Json out_ = Json::object();
};

template <class F>
void ReadFields(const Json& in, ReadContext& context, F&& fields) {
  JsonReader reader(in, context);
  fields(static_cast<FieldVisitor&>(reader));
  reader.Finish();
}

template <class F>
Json WriteFields(WriteContext& context, F&& fields) {
  JsonWriter writer(context);
  fields(static_cast<FieldVisitor&>(writer));
  return writer.Take();
}

// ---- the file forms of the field kinds

namespace fields {

// One value of any kind, through its description.
void ReadValue(const Json& in, void* value, const FieldType& type, ReadContext& context);
Json WriteValue(void* value, const FieldType& type, WriteContext& context);
// The data asset a field points at (an asset pointer, or an ObjectRef to an asset); else null.
DataAsset* HeldAsset(const void* value, const FieldType& type);

bool ReadBool(const Json& in);
int ReadInt(const Json& in);
// A bit mask (layer masks): a whole number from 0 to 2^32 - 1.
uint32_t ReadMask(const Json& in);
float ReadFloat(const Json& in);
std::string ReadString(const Json& in);
vec2 ReadVec2(const Json& in);
vec3 ReadVec3(const Json& in);
quat ReadRotation(const Json& in);
Color ReadColor(const Json& in);
int ReadEnum(const Json& in, const char* const* names, size_t count);
const Json& ReadList(const Json& in);
DataAsset* ReadAsset(const Json& in);
// "data asset \"X\" is a Cash, not a MoneyRecource"
std::string WrongAssetType(const DataAsset& asset, const std::type_info& wanted);
const Template* ReadTemplate(const Json& in);
// An ObjectRef (ObjectRef.h): {"object": path}, {"asset": name} or null.
ObjectRef ReadObjectRef(const Json& in, ReadContext& context);
Json WriteObjectRef(const ObjectRef& value, WriteContext& context);

// Floats are written in the shortest form that reads back to the same float.
Json WriteFloat(float value);
Json WriteVec2(vec2 value);
Json WriteVec3(vec3 value);
Json WriteRotation(quat value);
Json WriteColor(Color value);
Json WriteTemplate(const Template* value);

}  // namespace fields
}  // namespace engine
