/*
 * Turns live scenes into JSON by walking scenes, objects and components and letting each
 * registered component type's field function feed a writer. Objects come out as a flat list per
 * scene, so the hierarchy shows only in their paths. References between objects are written with
 * the same ObjectPath as the objects' own entries, so the two can be matched as text.
 */
#include "engine/data/SceneDump.h"

#include "engine/data/JsonFields.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// References are written as the paths of their objects.
class PathWriter final : public WriteContext {
 public:
  Json ObjectRef(GameObject& target) override { return ObjectPath(target); }
  // The path names only the object, so references to two different components of one object read
  // the same.
  Json ComponentRef(Component& target) override { return ObjectPath(target.gameObject()); }
};

Json DumpComponent(Component& component, PathWriter& writer) {
  const ComponentType* type = TypeRegistry::TypeOf(component);
  // A component of an unregistered type still appears, under a name taken from its typeid and with
  // an empty "fields" object.
  Json fields = type ? WriteFields(writer, [&](FieldVisitor& v) { type->fields(component, v); })
                     : Json::object();
  return {{"type", type ? type->name : TypeNameOf(typeid(component))},
          {"enabled", component.enabled()},
          {"fields", std::move(fields)}};
}

Json DumpObjectWith(GameObject& object, PathWriter& writer) {
  const Transform& t = object.transform();
  Json components = Json::array();
  for (auto& c : object.components()) components.push_back(DumpComponent(*c, writer));
  return {{"path", ObjectPath(object)},
          {"name", object.name()},
          {"tag", object.tag()},
          {"layer", object.layer()},
          {"active", object.activeSelf()},
          {"activeInHierarchy", object.activeInHierarchy()},
          {"position", fields::WriteVec3(t.LocalPosition())},
          {"rotation", fields::WriteRotation(t.LocalRotation())},
          {"scale", fields::WriteVec3(t.LocalScale())},
          {"worldPosition", fields::WriteVec3(t.Position())},
          {"worldRotation", fields::WriteRotation(t.Rotation())},
          {"components", std::move(components)}};
}

}  // namespace

Json DumpObject(GameObject& object) {
  PathWriter writer;
  return DumpObjectWith(object, writer);
}

std::string ObjectPath(const GameObject& object) {
  const Transform* parent = object.transform().Parent();
  // Recurses up to the root, whose path is its bare name: Flag under Mast under Boat gives
  // "Boat/Mast/Flag". Siblings with equal names share one path.
  return parent ? ObjectPath(parent->gameObject()) + "/" + object.name() : object.name();
}

Json DumpScenes(const World& world) {
  PathWriter writer;
  Json scenes = Json::array();
  for (auto& scene : world.scenes()) {
    Json objects = Json::array();
    scene->ForEachObject([&](GameObject& o) { objects.push_back(DumpObjectWith(o, writer)); });
    scenes.push_back({{"name", scene->name()}, {"objects", std::move(objects)}});
  }
  return {{"activeScene", world.HasActiveScene() ? world.ActiveScene().name() : ""},
          {"scenes", std::move(scenes)}};
}

}  // namespace engine
