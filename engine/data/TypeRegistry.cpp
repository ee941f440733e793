/*
 * Keeps the tables that link type names, C++ types, field functions and callable methods.
 * Registration goes through Insert; afterwards files look entries up by name and live objects by
 * their runtime type. CallMethod and HeldAssets build on the second lookup, one to run a method
 * that data names, the other to walk a component's fields for the assets they hold. Components and
 * assets have separate tables, so a component and an asset may share a name.
 */
#include "engine/data/TypeRegistry.h"

#include <cassert>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"

namespace engine {
namespace {

// The entries sit behind unique_ptr so that their addresses survive growth of the vectors; the
// maps, the lookups' callers and MethodBinder all hold on to them.
struct Tables {
  std::vector<std::unique_ptr<ComponentType>> components;
  std::vector<std::unique_ptr<AssetType>> assets;
  std::unordered_map<std::type_index, ComponentType*> componentsByType;
  std::unordered_map<std::type_index, AssetType*> assetsByType;
};

// Built on first use, so registration works even from another file's static initialiser.
Tables& tables() {
  static Tables t;
  return t;
}

template <class Entry>
Entry* Named(const std::vector<std::unique_ptr<Entry>>& entries, std::string_view name) {
  for (auto& e : entries)
    if (e->name == name) return e.get();
  return nullptr;
}

// The existing entry when the type is registered already, else the new one.
template <class Entry>
Entry& Insert(std::vector<std::unique_ptr<Entry>>& entries,
              std::unordered_map<std::type_index, Entry*>& byType, const std::type_info& type,
              Entry entry) {
  // A repeated registration drops the new entry and returns the old one with its methods. Methods
  // bound again then replace those of the same name instead of piling up.
  if (auto it = byType.find(type); it != byType.end()) {
    assert(it->second->name == entry.name && "a type is registered under two names");
    return *it->second;
  }
  assert(!Named(entries, entry.name) && "two types are registered under one name");
  entries.push_back(std::make_unique<Entry>(std::move(entry)));
  byType[type] = entries.back().get();
  return *entries.back();
}

}  // namespace

ComponentType& TypeRegistry::Add(const std::type_info& type, ComponentType entry) {
  Tables& t = tables();
  return Insert(t.components, t.componentsByType, type, std::move(entry));
}

AssetType& TypeRegistry::Add(const std::type_info& type, AssetType entry) {
  Tables& t = tables();
  return Insert(t.assets, t.assetsByType, type, std::move(entry));
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) {
  return Named(tables().components, name);
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) {
  return Named(tables().assets, name);
}

const ComponentType* TypeRegistry::TypeOf(const Component& component) {
  auto& byType = tables().componentsByType;
  // typeid gives the runtime type, so a class derived from a registered one is not found unless it
  // is registered itself.
  auto it = byType.find(typeid(component));
  return it == byType.end() ? nullptr : it->second;
}

const AssetType* TypeRegistry::TypeOf(const DataAsset& asset) {
  auto& byType = tables().assetsByType;
  auto it = byType.find(typeid(asset));
  return it == byType.end() ? nullptr : it->second;
}

const std::string* TypeRegistry::NameOf(const std::type_info& type) {
  Tables& t = tables();
  if (auto it = t.componentsByType.find(type); it != t.componentsByType.end())
    return &it->second->name;
  if (auto it = t.assetsByType.find(type); it != t.assetsByType.end()) return &it->second->name;
  return nullptr;
}

namespace {

template <class Receiver, class Type>
bool CallNamed(Receiver& target, const Type* type, std::string_view method,
               const MethodArgument& argument) {
  if (!type) return false;
  for (const auto& m : type->methods) {
    if (m.name != method) continue;
    // The index is the variant's alternative: 0 for none, 1 int, 2 float, 3 string. It has to
    // match, as the bound call reads that alternative with std::get.
    if (m.argument == argument.index()) {
      m.call(target, argument);
      return true;
    }
    // A whole number is converted for a float method, so 3 arrives as 3.0f; a float is not
    // accepted for an int method.
    if (m.argument == 2 && std::holds_alternative<int>(argument)) {
      m.call(target, static_cast<float>(std::get<int>(argument)));
      return true;
    }
    // The search ends at the first match because MethodBinder keeps one method per name, so there
    // are no overloads to try.
    return false;
  }
  return false;
}

}  // namespace

// The lookup by exact type is what makes the bound method's static_cast to that type valid.
bool CallMethod(Component& target, std::string_view method, const MethodArgument& argument) {
  return CallNamed(target, TypeRegistry::TypeOf(target), method, argument);
}

bool CallMethod(DataAsset& target, std::string_view method, const MethodArgument& argument) {
  return CallNamed(target, TypeRegistry::TypeOf(target), method, argument);
}

namespace {

class AssetCollector final : public FieldVisitor {
 public:
  std::vector<DataAsset*> found;

 protected:
  void Visit(std::string_view, void* value, const FieldType& type) override {
    // Fields holding no asset are skipped, while an asset held by two fields is listed twice.
    if (DataAsset* asset = fields::HeldAsset(value, type)) found.push_back(asset);
  }
};

}  // namespace

std::vector<DataAsset*> HeldAssets(Component& component) {
  AssetCollector collector;
  if (const ComponentType* type = TypeRegistry::TypeOf(component)) {
    type->fields(component, collector);
  } else {
    // Logged because the empty result would otherwise look like a component that holds no assets.
    Log("SCENE: " + TypeNameOf(typeid(component)) +
        " is not a registered type, so its data assets cannot be found");
  }
  return collector.found;
}

}  // namespace engine
