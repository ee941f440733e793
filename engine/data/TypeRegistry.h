// The types that files may name: component types and data-asset types, each created by its name,
// with its field list and, for components, the named methods that data may call (a button's
// click, an animation event). Types are registered once at start-up, before anything is loaded:
//
//   TypeRegistry::RegisterComponent<Buoy>("Buoy").Method("Sink", &Buoy::Sink);
//   TypeRegistry::RegisterAsset<MoneyRecource>("MoneyRecource");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

namespace engine {

// The argument a named method is called with: none, a whole number, a number or a text.
using MethodArgument = std::variant<std::monostate, int, float, std::string>;

// A method that data calls by name on a component or a data asset (the Receiver).
template <class Receiver>
struct NamedMethodOf {
  std::string name;
  size_t argument = 0;  // the MethodArgument alternative it takes
  std::function<void(Receiver&, const MethodArgument&)> call;
};
using NamedMethod = NamedMethodOf<Component>;

struct ComponentType {
  std::string name;
  Component& (*add)(GameObject&);  // through AddComponent, so the lifecycle holds
  void (*fields)(Component&, FieldVisitor&);
  std::vector<NamedMethod> methods;
};

struct AssetType {
  std::string name;
  std::unique_ptr<DataAsset> (*create)();
  void (*fields)(DataAsset&, FieldVisitor&);
  std::vector<NamedMethodOf<DataAsset>> methods;
};

template <class T>
void VisitFields(T& object, FieldVisitor& v) {
  if constexpr (fields::Record<T>) object.Fields(v);
}

// Adds the named methods of one component or data-asset type. Methods of base classes are
// listed by the type too (`&Base::Method` serves); a static function without arguments serves as
// well, called whichever object of the type the data names.
template <class T, class Receiver = Component>
class MethodBinder {
 public:
  explicit MethodBinder(std::vector<NamedMethodOf<Receiver>>& methods) : methods_(methods) {}

  MethodBinder& Method(std::string name, void (T::*method)()) {
    return Add(std::move(name), 0,
               [method](Receiver& c, const MethodArgument&) { (static_cast<T&>(c).*method)(); });
  }
  MethodBinder& Method(std::string name, void (*function)()) {
    return Add(std::move(name), 0, [function](Receiver&, const MethodArgument&) { function(); });
  }
  template <class A>
  MethodBinder& Method(std::string name, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                      std::is_same_v<Arg, std::string> || std::is_same_v<Arg, std::string_view>,
                  "a named method takes nothing, an int, a float or a string");
    constexpr size_t index = std::is_same_v<Arg, int> ? 1 : std::is_same_v<Arg, float> ? 2 : 3;
    return Add(std::move(name), index, [method](Receiver& c, const MethodArgument& a) {
      (static_cast<T&>(c).*method)(std::get<index>(a));
    });
  }

 private:
  MethodBinder& Add(std::string name, size_t argument,
                    std::function<void(Receiver&, const MethodArgument&)> call) {
    std::erase_if(methods_, [&](const auto& m) { return m.name == name; });
    methods_.push_back({std::move(name), argument, std::move(call)});
    return *this;
  }

  std::vector<NamedMethodOf<Receiver>>& methods_;
};

class TypeRegistry {
 public:
  // Registering a type again under its name changes nothing; one name names one type.
  template <class T>
  static MethodBinder<T> RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    return MethodBinder<T>(
        Add(typeid(T),
            ComponentType{std::move(name),
                          [](GameObject& o) -> Component& { return o.AddComponent<T>(); },
                          [](Component& c, FieldVisitor& v) { VisitFields(static_cast<T&>(c), v); },
                          {}})
            .methods);
  }
  template <class T>
  static MethodBinder<T, DataAsset> RegisterAsset(std::string name) {
    static_assert(std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>);
    return MethodBinder<T, DataAsset>(
        Add(typeid(T),
            AssetType{std::move(name),
                      []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); },
                      [](DataAsset& a, FieldVisitor& v) { VisitFields(static_cast<T&>(a), v); },
                      {}})
            .methods);
  }

  static const ComponentType* FindComponent(std::string_view name);
  static const AssetType* FindAsset(std::string_view name);
  // The entry of the object's exact type; null when that type is not registered.
  static const ComponentType* TypeOf(const Component& component);
  static const AssetType* TypeOf(const DataAsset& asset);
  static const std::string* NameOf(const std::type_info& type);

 private:
  static ComponentType& Add(const std::type_info& type, ComponentType entry);
  static AssetType& Add(const std::type_info& type, AssetType entry);
};

// Calls the named method of the component's type. False when the type has no method of that
// name or the argument does not fit it (a whole number serves a method that takes a float).
bool CallMethod(Component& target, std::string_view method, const MethodArgument& argument = {});
bool CallMethod(DataAsset& target, std::string_view method, const MethodArgument& argument = {});

// The data assets that the component's own fields point at, in declaration order (lists are
// not searched).
std::vector<DataAsset*> HeldAssets(Component& component);

}  // namespace engine
