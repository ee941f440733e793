/*
 * Turns parsed JSON into game objects in two stages: a walk of the tree makes objects and
 * components and queues their field blocks, then ApplyFields reads the queue. The calls go AddRoot
 * or AddTemplate, ApplyFields, Activate. Each placed template gets its own path table, so a
 * reference inside it finds that copy's objects, not the scene's. Queue order decides precedence:
 * an instance's overrides are queued after its template's own fields, so they are read later. The
 * queue points into the JSON, which must outlive ApplyFields.
 */
#include "engine/data/SceneBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/data/Assets.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// An empty name gives the parent back, so an override without "object" gets the instance's own
// path. "Room" and "Lamp" give "Room/Lamp"; "" and "Room" give "Room".
std::string Join(const std::string& parent, const std::string& name) {
  if (name.empty()) return parent;
  return parent.empty() ? name : parent + "/" + name;
}


// A position or scale beyond this is a slip of the pen: the world is a few hundred metres across,
// and its matrices and physics grid would overflow long before a float does.
constexpr float kMostCoordinate = 1e6f;

// Tests each axis by magnitude: 1000000 and -1000000 pass, 1000001 throws. The caller adds the key
// and the object's path to the error.
vec3 WorldSized(vec3 value) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(value[i]) > kMostCoordinate)
      throw FieldError("expected numbers from -1000000 to 1000000");
  return value;
}

}  // namespace

// All roots added through one builder share a single scope, named after the first call's file, so
// a field in one root may refer to an object in another.
void SceneBuilder::AddRoot(const Json& node, Scene& scene, const std::string& file) {
  if (!sceneScope_) sceneScope_ = &NewScope(file);
  Build(node, *sceneScope_, "", Place{nullptr, &scene, true});
}

GameObject& SceneBuilder::AddTemplate(const Template& source, Transform* parent) {
  return AddTemplate(source, Place{parent, nullptr, true});
}

// A fresh scope for each copy keeps the paths of two copies apart. The template stays on building_
// while its tree is built, so an instance of itself further down is refused.
GameObject& SceneBuilder::AddTemplate(const Template& source, Place place) {
  Scope& scope = NewScope(source.file);
  building_.push_back(&source);
  GameObject& copy = Build(source.root, scope, "", place);
  building_.pop_back();
  return copy;
}

// Runs ApplyFields as well, so bad field values show up here too, but not Activate, so the trial
// objects stay inactive.
void SceneBuilder::Check(const Template& source) {
  assert(World::HasCurrent() && "templates are read while a world runs");
  World& world = World::Current();
  Scene& scratch = world.CreateScene("(template check)");
  try {
    SceneBuilder builder(world);
    builder.AddTemplate(source, Place{nullptr, &scratch, true});
    builder.ApplyFields();
  } catch (...) {
    // The scratch scene must go on failure too; the caller still gets the original error.
    world.UnloadScene(scratch);
    throw;
  }
  world.UnloadScene(scratch);
}

// Makes the parent before its children, since each child is created under its parent's transform.
// An entry with a "template" key is passed on to BuildInstance.
GameObject& SceneBuilder::Build(const Json& node, Scope& scope, const std::string& parentPath,
                                Place place) {
  if (!node.is_object()) Fail(scope, parentPath, "expected an object {\"name\": ..., ...}");
  if (Member(node, "template")) return BuildInstance(node, scope, parentPath, place);
  // depth_ is 0 at a root, so 100 nested levels pass and the 101st is refused. The count runs on
  // through instances, because their roots are built here too.
  if (depth_ == kMostDepth)
    Fail(scope, parentPath, "objects nested deeper than " + std::to_string(kMostDepth) + " levels");
  // The destructor lowers depth_ again on a return and on a throw alike.
  struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(++d) {}
    ~Nesting() { --depth; }
  } nesting(depth_);
  const Json* name = Member(node, "name");
  if (!name || !name->is_string() || name->get_ref<const std::string&>().empty())
    Fail(scope, parentPath, "an object needs a \"name\"");
  std::string path = Join(parentPath, name->get<std::string>());
  if (std::string key = UnknownKey(node, {"name", "tag", "layer", "active", "position", "rotation",
                                          "scale", "components", "children"});
      !key.empty())
    Fail(scope, path, "unknown key \"" + key + "\"");

  GameObject& object = MakeObject(name->get<std::string>(), place);
  ApplyObjectKeys(node, object, scope, path);
  Index(scope, path, object);
  AddComponents(node, object, scope, path);
  if (const Json* children = Member(node, "children")) {
    if (!children->is_array()) Fail(scope, path, "children: expected a list [...]");
    // Children are not held: the inactive root above already keeps them from running, so their own
    // flags can be set at once.
    for (const Json& child : *children) Build(child, scope, path, Place{&object.transform()});
  }
  return object;
}

// Builds the template's tree with its own values first, then lays the entry's keys and overrides
// on top. That order is what lets the instance win.
GameObject& SceneBuilder::BuildInstance(const Json& node, Scope& scope,
                                        const std::string& parentPath, Place place) {
  const Json& templateName = *Member(node, "template");
  if (!templateName.is_string())
    Fail(scope, parentPath, "template: expected the name of a template");
  const Json* rename = Member(node, "name");
  if (rename && !rename->is_string()) Fail(scope, parentPath, "name: expected a string");
  std::string path =
      Join(parentPath, rename ? rename->get<std::string>() : templateName.get<std::string>());
  // "components" and "children" are missing from this list on purpose: an instance can change what
  // its template has, not add to it.
  if (std::string key = UnknownKey(node, {"template", "name", "tag", "layer", "active", "position",
                                          "rotation", "scale", "overrides"});
      !key.empty())
    Fail(scope, path, "unknown key \"" + key + "\"");

  const Template* source = nullptr;
  try {
    source = &Assets::LoadTemplate(templateName.get_ref<const std::string&>());
  } catch (const FieldError& e) {
    Fail(scope, path, e.Describe());
  }
  // building_ is the chain of templates under way, so A placing B placing A is caught. Two copies
  // side by side pass, as each is popped when done.
  if (std::find(building_.begin(), building_.end(), source) != building_.end())
    Fail(scope, path, "template \"" + source->name + "\" places itself");
  building_.push_back(source);
  Scope& inner = NewScope(source->file);
  GameObject& instance = Build(source->root, inner, "", place);
  building_.pop_back();

  // Taken before the rename, because the inner scope lists its paths under the template's own root
  // name.
  const std::string innerRoot = instance.name();
  if (rename) instance.SetName(rename->get<std::string>());
  path = Join(parentPath, instance.name());
  ApplyObjectKeys(node, instance, scope, path);
  // Lists the whole copy in the outer file's scope under its final name, so that file can refer
  // into it: "Lid" in an instance "Box" under "Room" is "Room/Box/Lid".
  IndexTree(scope, path, instance);
  AddOverrides(node, instance, inner, innerRoot, scope, path);
  return instance;
}

GameObject& SceneBuilder::MakeObject(const std::string& name, Place place) {
  GameObject& object = place.parent  ? world_.CreateObject(name, place.parent)
                       : place.scene ? world_.CreateObject(name, *place.scene)
                                     : world_.CreateObject(name);
  // Switched off before any component is added. The flag to restore starts as true, so a root
  // without an "active" key ends up active.
  if (place.held) {
    object.SetActive(false);
    held_.push_back({&object, true});
  }
  return object;
}

// Must name the same keys as ApplyObjectKeys, since AddOverrides uses it to reject an entry that
// would change nothing.
bool SceneBuilder::HasObjectKey(const Json& node) {
  for (const char* key : {"tag", "layer", "active", "position", "rotation", "scale"})
    if (Member(node, key)) return true;
  return false;
}

// A key that is absent leaves the object as it is, so an override touches only what it names.
void SceneBuilder::ApplyObjectKeys(const Json& node, GameObject& object, const Scope& scope,
                                   const std::string& path) {
  auto read = [&](const char* key, auto apply) {
    if (const Json* value = Member(node, key)) {
      try {
        apply(*value);
      } catch (FieldError& e) {
        Fail(scope, path, e.In(key).Describe());
      }
    }
  };
  read("tag", [&](const Json& v) { object.SetTag(fields::ReadString(v)); });
  read("layer", [&](const Json& v) {
    int layer = fields::ReadInt(v);
    if (layer < 0 || layer > 31) throw FieldError("expected a layer from 0 to 31");
    object.SetLayer(layer);
  });
  read("active", [&](const Json& v) {
    bool active = fields::ReadBool(v);
    // A held root must stay off until Activate, so its flag is only recorded. Only roots are held,
    // so the last entry is the root of the tree being built, and a child falls through to
    // SetActive.
    if (!held_.empty() && held_.back().object == &object)
      held_.back().active = active;
    else
      object.SetActive(active);
  });
  Transform& t = object.transform();
  read("position", [&](const Json& v) { t.SetLocalPosition(WorldSized(fields::ReadVec3(v))); });
  read("rotation", [&](const Json& v) { t.SetLocalRotation(fields::ReadRotation(v)); });
  read("scale", [&](const Json& v) { t.SetLocalScale(WorldSized(fields::ReadVec3(v))); });
}

void SceneBuilder::AddComponents(const Json& node, GameObject& object, const Scope& scope,
                                 const std::string& path) {
  const Json* list = Member(node, "components");
  if (!list) return;
  if (!list->is_array()) Fail(scope, path, "components: expected a list [...]");
  for (const Json& entry : *list) {
    if (!entry.is_object()) Fail(scope, path, "components: expected {\"type\": ..., ...}");
    const Json* typeName = Member(entry, "type");
    if (!typeName || !typeName->is_string()) Fail(scope, path, "a component needs a \"type\"");
    const std::string& name = typeName->get_ref<const std::string&>();
    const ComponentType* type = TypeRegistry::FindComponent(name);
    if (!type) Fail(scope, path, "unknown component type \"" + name + "\"");
    if (std::string key = UnknownKey(entry, {"type", "enabled", "fields"}); !key.empty())
      Fail(scope, path, name + ": unknown key \"" + key + "\"");

    Component& component = type->add(object);
    if (const Json* enabled = Member(entry, "enabled")) {
      if (!enabled->is_boolean()) Fail(scope, path, name + ": enabled: expected true or false");
      component.SetEnabled(enabled->get<bool>());
    }
    // Fields wait until every object exists. Only pointers to the JSON and the scope are kept
    // here.
    if (const Json* fields = Member(entry, "fields"))
      pending_.push_back({&component, fields, &scope, path});
  }
}

void SceneBuilder::AddOverrides(const Json& node, GameObject& instance, const Scope& inner,
                                const std::string& innerRoot, const Scope& outer,
                                const std::string& path) {
  const Json* list = Member(node, "overrides");
  if (!list) return;
  if (!list->is_array()) Fail(outer, path, "overrides: expected a list [...]");
  for (const Json& entry : *list) {
    if (!entry.is_object())
      Fail(outer, path,
           "overrides: expected {\"object\": ..., \"component\": ..., \"fields\": ...}");
    if (std::string key = UnknownKey(entry, {"object", "tag", "layer", "active", "position",
                                             "rotation", "scale", "component", "fields"});
        !key.empty())
      Fail(outer, path, "overrides: unknown key \"" + key + "\"");
    const Json* objectPath = Member(entry, "object");
    if (objectPath && !objectPath->is_string())
      Fail(outer, path, "overrides: object: expected a path");
    std::string relative = objectPath ? objectPath->get<std::string>() : "";
    std::string targetPath = Join(path, relative);

    GameObject* target = &instance;
    if (!relative.empty()) {
      // The inner scope's paths start at the template's root name. With root "Crate" renamed
      // "Box", an override of "Lid" looks up "Crate/Lid", while messages say "Box/Lid". A null
      // entry means several objects share the path, which is refused like a missing one.
      auto it = inner.objects.find(innerRoot + "/" + relative);
      if (it == inner.objects.end() || !it->second)
        Fail(outer, targetPath, "no single object \"" + relative + "\" in " + inner.file);
      target = it->second;
    }
    ApplyObjectKeys(entry, *target, outer, targetPath);
    const Json* typeName = Member(entry, "component");
    if (!typeName) {
      // {"object": "Lid"} alone is refused and so are "fields" without a "component", but
      // {"object": "Lid", "active": false} is complete.
      if (Member(entry, "fields") || !HasObjectKey(entry))
        Fail(outer, targetPath,
             "an override needs a \"component\" for its \"fields\", or sets the object's tag, "
             "layer, active flag or transform");
      continue;
    }
    if (!typeName->is_string())
      Fail(outer, targetPath, "component: expected the name of a component type");
    Component* component = nullptr;
    // The first component of that type is taken, so a second one of the same type on the object
    // can't be reached by an override.
    for (auto& c : target->components()) {
      const ComponentType* type = TypeRegistry::TypeOf(*c);
      if (type && type->name == typeName->get_ref<const std::string&>()) {
        component = c.get();
        break;
      }
    }
    if (!component)
      Fail(outer, targetPath, "no component \"" + typeName->get<std::string>() + "\" to override");
    // Queued with the outer scope: references in an override are paths in the file that places the
    // template, not in the template.
    if (const Json* fields = Member(entry, "fields"))
      pending_.push_back({component, fields, &outer, targetPath});
  }
}

void SceneBuilder::ApplyFields() {
  for (const PendingFields& p : pending_) {
    // Never null: both places that queue fields have already found the component's registered
    // type.
    const ComponentType& type = *TypeRegistry::TypeOf(*p.component);
    PathContext context(p.scope->objects);
    try {
      ReadFields(*p.fields, context, [&](FieldVisitor& v) { type.fields(*p.component, v); });
    } catch (FieldError& e) {
      Fail(*p.scope, p.path, e.In(type.name).Describe());
    }
  }
  pending_.clear();
}

// The batch closes when this function returns, after all held objects have their flags, so none is
// created ahead of the others.
void SceneBuilder::Activate() {
  World::ConstructionBatch batch(world_);
  for (const Held& h : held_) h.object->SetActive(h.active);
  held_.clear();
}

SceneBuilder::Scope& SceneBuilder::NewScope(std::string file) {
  scopes_.push_back(Scope{std::move(file), {}});
  return scopes_.back();
}

void SceneBuilder::Index(Scope& scope, const std::string& path, GameObject& object) {
  auto [it, fresh] = scope.objects.emplace(path, &object);
  // A repeated path becomes null and stays null for further repeats, so an ambiguous name is never
  // settled by file order.
  if (!fresh) it->second = nullptr;
}

// Walks the live objects rather than the JSON, so it uses current names and includes objects from
// templates nested inside the copy.
void SceneBuilder::IndexTree(Scope& scope, const std::string& path, GameObject& object) {
  Index(scope, path, object);
  for (Transform* child : object.transform().Children())
    IndexTree(scope, Join(path, child->gameObject().name()), child->gameObject());
}

void SceneBuilder::Fail(const Scope& scope, const std::string& path, const std::string& what) {
  throw LoadError(LoadMessage(scope.file, path, what));
}

}  // namespace engine
