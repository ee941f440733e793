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
// Field kinds: bool, int, uint32_t (bit masks), float, std::string, vec2, vec3, quat (Euler degrees
// in files), Color, enumerations, Ref<GameObject>, Ref<T> of a component type or an interface,
// pointers to data assets, ObjectRef (an object or a data asset), `const Template*`, std::vector of
// any of these, and records: structs with their own Fields (Curve is one). An enumeration names its
// values 0, 1, 2, ... next to its declaration:
//
//   enum class Mood { Calm, Fleeing };
//   constexpr auto EnumNames(Mood) { return std::array{"Calm", "Fleeing"}; }
//
// A module gives a type a file form that this layer cannot know (a sound by its name in the audio
// library) with two functions in the type's namespace, declared wherever fields of it are listed
// and defined where the JSON library is at hand (JsonFields.h):
//
//   void ReadFieldValue(const Json& in, T& value);  // throws FieldError
//   void WriteFieldValue(const T& value, Json& out);
//
// This header keeps the JSON library out of the many headers that list fields: each kind is
// described by a FieldType of plain operations, and the visitors that read and write files
// (JsonFields.h) do the JSON work in one source. The file form of each kind is described in
// docs/SCENES.md.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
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
class FieldVisitor;
class GameObject;
class ObjectRef;
struct Template;

// The registered name of a type, else its C++ name without namespaces.
std::string TypeNameOf(const std::type_info& type);

enum class FieldKind {
  Bool,
  Int,
  Mask,
  Float,
  String,
  Vec2,
  Vec3,
  Rotation,
  Color,
  Template,
  ObjectRef,
  GameObjectRef,
  Enum,
  ComponentRef,
  Asset,
  List,
  Record,
  Own,
};

// The operations of the kinds whose C++ type decides them; each takes the field's address.
struct EnumOps {
  const char* const* names;  // of the values 0, 1, 2, ...
  size_t count;
  int (*get)(const void* value);
  void (*set)(void* value, int index);
};
struct ComponentRefOps {  // Ref<T> of a component type or an interface
  const std::type_info* target;
  bool (*accepts)(Component& candidate);
  Component* (*get)(const void* value);
  void (*set)(void* value, Component* target);
};
struct AssetOps {  // T* of a data-asset type T
  const std::type_info* target;
  DataAsset* (*get)(const void* value);
  bool (*set)(void* value, DataAsset* asset);  // false, leaving the field none, if not a T
};
struct ListOps {  // std::vector of a field kind
  const struct FieldType* item;
  size_t (*size)(const void* list);
  void (*resize)(void* list, size_t size);
  void* (*at)(void* list, size_t index);
};
struct RecordOps {
  void (*fields)(void* record, FieldVisitor& v);
};
struct OwnOps {  // a module's own file form
  void (*read)(const Json& in, void* value);
  void (*write)(const void* value, Json& out);
};

// What the visitors can do with one kind of field, behind a type-erased pointer to it.
struct FieldType {
  FieldKind kind;
  union {
    RecordOps record{};
    EnumOps enumeration;
    ComponentRefOps componentRef;
    AssetOps asset;
    ListOps list;
    OwnOps own;
  };
};

namespace fields {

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
concept OwnForm = requires(const Json& in, T& value, Json& out) {
  ReadFieldValue(in, value);
  WriteFieldValue(std::as_const(value), out);
};

template <class T>
bool IsA(Component& c) {
  return dynamic_cast<T*>(&c) != nullptr;
}

template <class T>
inline constexpr auto kEnumNames = EnumNames(T{});

// A kind that needs no operations of its own.
constexpr FieldType Plain(FieldKind kind) { return {.kind = kind, .record = {}}; }

template <class T>
constexpr FieldType MakeFieldType();

}  // namespace fields

// The description of field type T; one constant per type, made at compile time.
template <class T>
inline constexpr FieldType kFieldTypeOf = fields::MakeFieldType<T>();

class FieldVisitor {
 public:
  template <class T>
  void Field(std::string_view name, T& value) {
    Visit(name, &value, kFieldTypeOf<T>);
  }

 protected:
  ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, void* value, const FieldType& type) = 0;
};

template <class T>
constexpr FieldType fields::MakeFieldType() {
  // Checked before the kinds whose tests need a complete type.
  if constexpr (std::is_same_v<T, const Template*>) {
    return Plain(FieldKind::Template);
  } else if constexpr (std::is_same_v<T, ObjectRef>) {
    return Plain(FieldKind::ObjectRef);
  } else if constexpr (OwnForm<T>) {
    return {
        .kind = FieldKind::Own,
        .own = {[](const Json& in, void* value) { ReadFieldValue(in, *static_cast<T*>(value)); },
                [](const void* value, Json& out) {
                  WriteFieldValue(*static_cast<const T*>(value), out);
                }}};
  } else if constexpr (std::is_same_v<T, bool>) {
    return Plain(FieldKind::Bool);
  } else if constexpr (std::is_same_v<T, int>) {
    return Plain(FieldKind::Int);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return Plain(FieldKind::Mask);
  } else if constexpr (std::is_same_v<T, float>) {
    return Plain(FieldKind::Float);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Plain(FieldKind::String);
  } else if constexpr (std::is_same_v<T, vec2>) {
    return Plain(FieldKind::Vec2);
  } else if constexpr (std::is_same_v<T, vec3>) {
    return Plain(FieldKind::Vec3);
  } else if constexpr (std::is_same_v<T, quat>) {
    return Plain(FieldKind::Rotation);
  } else if constexpr (std::is_same_v<T, Color>) {
    return Plain(FieldKind::Color);
  } else if constexpr (Enumeration<T>) {
    return {.kind = FieldKind::Enum,
            .enumeration = {
                kEnumNames<T>.data(), kEnumNames<T>.size(),
                [](const void* value) { return static_cast<int>(*static_cast<const T*>(value)); },
                [](void* value, int index) { *static_cast<T*>(value) = static_cast<T>(index); }}};
  } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
    return Plain(FieldKind::GameObjectRef);
  } else if constexpr (Reference<T>) {
    using Target = typename RefTarget<T>::type;
    return {.kind = FieldKind::ComponentRef,
            .componentRef = {&typeid(Target), &IsA<Target>,
                             [](const void* value) {
                               return dynamic_cast<Component*>(static_cast<const T*>(value)->Get());
                             },
                             [](void* value, Component* target) {
                               *static_cast<T*>(value) = dynamic_cast<Target*>(target);
                             }}};
  } else if constexpr (AssetPointer<T>) {
    return {.kind = FieldKind::Asset,
            .asset = {&typeid(std::remove_pointer_t<T>),
                      [](const void* value) -> DataAsset* { return *static_cast<const T*>(value); },
                      [](void* value, DataAsset* asset) {
                        T typed = dynamic_cast<T>(asset);
                        *static_cast<T*>(value) = typed;
                        return typed || !asset;
                      }}};
  } else if constexpr (IsList<T>::value) {
    return {.kind = FieldKind::List,
            .list = {&kFieldTypeOf<typename T::value_type>,
                     [](const void* list) { return static_cast<const T*>(list)->size(); },
                     [](void* list, size_t size) { static_cast<T*>(list)->resize(size); },
                     [](void* list, size_t index) -> void* {
                       return &(*static_cast<T*>(list))[index];
                     }}};
  } else if constexpr (Record<T>) {
    return {.kind = FieldKind::Record,
            .record = {[](void* record, FieldVisitor& v) { static_cast<T*>(record)->Fields(v); }}};
  } else {
    static_assert(!sizeof(T*), "this type is not a field kind (see Reflection.h)");
  }
}

}  // namespace engine
