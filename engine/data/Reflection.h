// Reflection of editor-set fields. A type lists its fields once, in a member
//
//   void Fields(FieldVisitor& v) {
//     v.Field("speed", speed);
//     v.Field("target", target);
//   }
//
// and that one list drives reading scene, template and asset files, copies, the state dump and
// tests. A derived type calls its base's Fields first.
//
// Field kinds: bool, int, uint32_t (bit masks), float, std::string, vec2, vec3, quat (Euler degrees in files), Color,
// enumerations, Ref<GameObject>, Ref<T> of a component type or an interface, pointers to data
// assets, ObjectRef (an object or a data asset), `const Template*`, std::vector of any of these,
// and records: structs with their own Fields (Curve is one). An enumeration names its values
// 0, 1, 2, ... next to its declaration:
//
//   enum class Mood { Calm, Fleeing };
//   constexpr auto EnumNames(Mood) { return std::array{"Calm", "Fleeing"}; }
//
// A module gives a type a file form that this layer cannot know (a sound by its name in the audio
// library) with two functions in the type's namespace, declared wherever fields of it are listed:
//
//   void ReadFieldValue(const Json& in, T& value);  // throws FieldError
//   Json WriteFieldValue(const T& value);
//
// The file form of each kind is described in docs/SCENES.md.
#pragma once

#include <concepts>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"

namespace engine {

using Json = nlohmann::ordered_json;

class Component;
class GameObject;
class ObjectRef;
struct Template;

// A problem with one value; each level on the way out puts its field name in front, so the
// message ends up as "waves[1].count: expected a whole number".
class FieldError : public std::exception {
 public:
  explicit FieldError(std::string message) : message_(std::move(message)) {}
  // Adds a field name, or an index written as "[2]", in front of the path.
  FieldError& In(std::string_view field);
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

// How references are written: as paths (the dump) or as identities (copies).
class WriteContext {
 public:
  virtual Json ObjectRef(GameObject& target) = 0;
  virtual Json ComponentRef(Component& target) = 0;

 protected:
  ~WriteContext() = default;
};

// What the visitors can do with one kind of field, behind a type-erased pointer to it.
struct FieldType {
  void (*read)(const Json& in, void* value, ReadContext& context);
  Json (*write)(void* value, WriteContext& context);
  DataAsset* (*heldAsset)(void* value);  // the data asset a field points at; null for other kinds
};

template <class T>
const FieldType& FieldTypeOf();

class FieldVisitor {
 public:
  template <class T>
  void Field(std::string_view name, T& value) {
    Visit(name, &value, FieldTypeOf<T>());
  }

 protected:
  ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, void* value, const FieldType& type) = 0;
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

// The registered name of a type, else its C++ name without namespaces.
std::string TypeNameOf(const std::type_info& type);

// ---- the field kinds

namespace fields {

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
DataAsset* AssetOf(const ObjectRef& value);

// Floats are written in the shortest form that reads back to the same float.
Json WriteFloat(float value);
Json WriteVec2(vec2 value);
Json WriteVec3(vec3 value);
Json WriteRotation(quat value);
Json WriteColor(Color value);
Json WriteTemplate(const Template* value);

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct RefTarget {
  using type = void;
};
template <class T>
struct RefTarget<Ref<T>> {
  using type = T;
};

template <class T>
concept Record = requires(T& record, FieldVisitor& v) {
  record.Fields(v);
};
template <class T>
concept Enumeration = std::is_enum_v<T> && requires {
  EnumNames(T{});
};
template <class T>
concept AssetPointer =
    std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, DataAsset>;
template <class T>
concept Reference = !std::is_void_v<typename RefTarget<T>::type>;
template <class T>
concept OwnForm = requires(const Json& in, T& value) {
  ReadFieldValue(in, value);
  { WriteFieldValue(std::as_const(value)) } -> std::same_as<Json>;
};

template <class T>
bool IsA(Component& c) {
  return dynamic_cast<T*>(&c) != nullptr;
}

template <class T>
void ReadValue(const Json& in, T& value, ReadContext& context) {
  if constexpr (OwnForm<T>) {
    ReadFieldValue(in, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ReadBool(in);
  } else if constexpr (std::is_same_v<T, int>) {
    value = ReadInt(in);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    value = ReadMask(in);
  } else if constexpr (std::is_same_v<T, float>) {
    value = ReadFloat(in);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = ReadString(in);
  } else if constexpr (std::is_same_v<T, vec2>) {
    value = ReadVec2(in);
  } else if constexpr (std::is_same_v<T, vec3>) {
    value = ReadVec3(in);
  } else if constexpr (std::is_same_v<T, quat>) {
    value = ReadRotation(in);
  } else if constexpr (std::is_same_v<T, Color>) {
    value = ReadColor(in);
  } else if constexpr (Enumeration<T>) {
    constexpr auto names = EnumNames(T{});
    value = static_cast<T>(ReadEnum(in, names.data(), names.size()));
  } else if constexpr (Reference<T>) {
    using Target = typename RefTarget<T>::type;
    if (in.is_null()) {
      value = nullptr;
    } else if constexpr (std::is_same_v<Target, GameObject>) {
      value = context.FindObject(in);
    } else {
      value = dynamic_cast<Target*>(context.FindComponent(in, &IsA<Target>, typeid(Target)));
    }
  } else if constexpr (AssetPointer<T>) {
    DataAsset* asset = ReadAsset(in);
    value = dynamic_cast<T>(asset);
    if (asset && !value) throw FieldError(WrongAssetType(*asset, typeid(std::remove_pointer_t<T>)));
  } else if constexpr (std::is_same_v<T, const Template*>) {
    value = ReadTemplate(in);
  } else if constexpr (std::is_same_v<T, ObjectRef>) {
    value = ReadObjectRef(in, context);
  } else if constexpr (IsList<T>::value) {
    const Json& items = ReadList(in);
    value.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      try {
        ReadValue(items[i], value[i], context);
      } catch (FieldError& e) {
        e.In("[" + std::to_string(i) + "]");
        throw;
      }
    }
  } else if constexpr (Record<T>) {
    ReadFields(in, context, [&](FieldVisitor& v) { value.Fields(v); });
  } else {
    static_assert(!sizeof(T*), "this type is not a field kind (see Reflection.h)");
  }
}

template <class T>
Json WriteValue(T& value, WriteContext& context) {
  if constexpr (OwnForm<T>) {
    return WriteFieldValue(std::as_const(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return WriteFloat(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                       std::is_same_v<T, uint32_t> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, vec2>) {
    return WriteVec2(value);
  } else if constexpr (std::is_same_v<T, vec3>) {
    return WriteVec3(value);
  } else if constexpr (std::is_same_v<T, quat>) {
    return WriteRotation(value);
  } else if constexpr (std::is_same_v<T, Color>) {
    return WriteColor(value);
  } else if constexpr (Enumeration<T>) {
    constexpr auto names = EnumNames(T{});
    auto index = static_cast<size_t>(value);
    return index < names.size() ? Json(names[index]) : Json(static_cast<int>(value));
  } else if constexpr (Reference<T>) {
    using Target = typename RefTarget<T>::type;
    Target* target = value.Get();
    if (!target) return nullptr;
    if constexpr (std::is_same_v<Target, GameObject>) {
      return context.ObjectRef(*target);
    } else {
      return context.ComponentRef(*dynamic_cast<Component*>(target));
    }
  } else if constexpr (AssetPointer<T>) {
    return value ? Json(value->name()) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, const Template*>) {
    return WriteTemplate(value);
  } else if constexpr (std::is_same_v<T, ObjectRef>) {
    return WriteObjectRef(value, context);
  } else if constexpr (IsList<T>::value) {
    Json items = Json::array();
    for (auto& item : value) items.push_back(WriteValue(item, context));
    return items;
  } else if constexpr (Record<T>) {
    return WriteFields(context, [&](FieldVisitor& v) { value.Fields(v); });
  } else {
    static_assert(!sizeof(T*), "this type is not a field kind (see Reflection.h)");
  }
}

}  // namespace fields

template <class T>
const FieldType& FieldTypeOf() {
  static constexpr FieldType type{[](const Json& in, void* value, ReadContext& context) {
                                    fields::ReadValue(in, *static_cast<T*>(value), context);
                                  },
                                  [](void* value, WriteContext& context) {
                                    return fields::WriteValue(*static_cast<T*>(value), context);
                                  },
                                  [](void* value) -> DataAsset* {
                                    if constexpr (fields::AssetPointer<T>)
                                      return *static_cast<T*>(value);
                                    else if constexpr (std::is_same_v<T, ObjectRef>)
                                      return fields::AssetOf(*static_cast<T*>(value));
                                    else
                                      return nullptr;
                                  }};
  return type;
}

}  // namespace engine
