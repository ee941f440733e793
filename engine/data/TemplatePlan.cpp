/*
 * Flattens a template's object tree into a list of nodes, from which copies are made without
 * walking the Json tree again. Make fills the plan through the recursive Add; a Copy creates
 * objects and components in its constructor, reads fields in ApplyFields and releases the root in
 * Activate, in that order. Parents, paths and a copy's objects_ share one node numbering, while
 * components_ follows the parts node by node. Parts point into the template's Json and a copy
 * refers to its plan, so the template must outlive the plan and the plan its copies.
 */
#include "engine/data/TemplatePlan.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/JsonFields.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

std::unique_ptr<TemplatePlan> TemplatePlan::Make(const Template& source) {
  auto plan = std::make_unique<TemplatePlan>();
  plan->file_ = source.file;
  try {
    plan->Add(source.root, -1, "");
  } catch (const FieldError&) {
    return nullptr;  // it places another template
  }
  return plan;
}

// The keys were checked when the template was read; only a placed template is refused here.
void TemplatePlan::Add(const Json& entry, int parent, const std::string& parentPath) {
  if (Member(entry, "template")) throw FieldError("a placed template");
  Node node;
  // The name here and each component's type below are dereferenced without a test, so an entry
  // lacking either must be refused before a plan is made.
  node.name = Member(entry, "name")->get<std::string>();
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  node.parent = parent;
  if (const Json* v = Member(entry, "tag")) node.tag = fields::ReadString(*v);
  if (const Json* v = Member(entry, "layer")) node.layer = fields::ReadInt(*v);
  if (const Json* v = Member(entry, "active")) node.active = fields::ReadBool(*v);
  if (const Json* v = Member(entry, "position")) node.position = fields::ReadVec3(*v);
  if (const Json* v = Member(entry, "rotation")) node.rotation = fields::ReadRotation(*v);
  if (const Json* v = Member(entry, "scale")) node.scale = fields::ReadVec3(*v);
  if (const Json* list = Member(entry, "components")) {
    for (const Json& component : *list) {
      Part part{TypeRegistry::FindComponent(Member(component, "type")->get<std::string>()),
                std::nullopt, Member(component, "fields")};
      if (const Json* enabled = Member(component, "enabled")) part.enabled = enabled->get<bool>();
      node.parts.push_back(part);
    }
  }
  partCount_ += node.parts.size();
  // The place this node is about to take. Children get this index and a copy of the path, not a
  // reference into nodes_, which may reallocate as they are added. Boat holding Mast (with Flag)
  // and then Hull gives indexes 0 to 3 with parents -1, 0, 1, 0.
  const int index = static_cast<int>(nodes_.size());
  // The first node with a path records its index, and a repeat turns that entry into -2. Two
  // objects at "Boat/Crate" are both built, but a reference to that path is refused as ambiguous.
  const int found = FindNode(node.path);
  if (found == -1)
    paths_.push_back({node.path, index});
  else
    for (Path& p : paths_)
      if (p.path == node.path) p.node = -2;
  const std::string path = node.path;
  nodes_.push_back(std::move(node));
  if (const Json* children = Member(entry, "children"))
    for (const Json& child : *children) Add(child, index, path);
}

int TemplatePlan::FindNode(const std::string& path) const {
  for (const Path& p : paths_)
    if (p.path == path) return p.node;
  return -1;
}

// References by path within the template, into the objects of one copy.
class TemplatePlan::Copy::Context final : public ReadContext {
 public:
  explicit Context(const Copy& copy) : copy_(copy) {}

  GameObject* FindObject(const Json& ref) override {
    // A Json null fails this test as well, so null references have to be handled before this call.
    if (!ref.is_string()) throw FieldError("expected the path of an object, or null");
    const std::string& path = ref.get_ref<const std::string&>();
    const int node = copy_.plan_.FindNode(path);
    if (node == -1) throw FieldError("no object \"" + path + "\" in this file");
    if (node == -2) throw FieldError("\"" + path + "\" names more than one object");
    // The constructor has made every object by now, so a reference may point to a node later in
    // the file than the one being read.
    return copy_.objects_[static_cast<size_t>(node)];
  }

  Component* FindComponent(const Json& ref, bool (*wanted)(Component&),
                           const std::type_info& wantedType) override {
    GameObject* object = FindObject(ref);
    // With several matches on one object, the first in component order is taken.
    for (auto& c : object->components())
      if (wanted(*c)) return c.get();
    throw FieldError("\"" + ref.get<std::string>() + "\" has no " + TypeNameOf(wantedType));
  }

 private:
  const Copy& copy_;
};

TemplatePlan::Copy::Copy(const TemplatePlan& plan, Transform* parent) : plan_(plan) {
  World& world = World::Current();
  objects_.reserve(plan.nodes_.size());
  components_.reserve(plan.partCount_);
  for (const Node& node : plan.nodes_) {
    const bool root = node.parent < 0;
    // A parent always precedes its children in nodes_, so objects_ already holds it.
    GameObject& object = world.CreateObject(
        node.name, root ? parent : &objects_[static_cast<size_t>(node.parent)]->transform());
    // Done before the components are added, so that those of the root and of inactive nodes join
    // an object already switched off.
    if (root || !node.active) object.SetActive(false);  // the root is held until Activate
    if (node.tag) object.SetTag(*node.tag);
    if (node.layer) object.SetLayer(*node.layer);
    Transform& t = object.transform();
    if (node.position) t.SetLocalPosition(*node.position);
    if (node.rotation) t.SetLocalRotation(*node.rotation);
    if (node.scale) t.SetLocalScale(*node.scale);
    for (const Part& part : node.parts) {
      Component& component = part.type->add(object);
      if (part.enabled) component.SetEnabled(*part.enabled);
      components_.push_back(&component);
    }
    objects_.push_back(&object);
  }
}

void TemplatePlan::Copy::ApplyFields() {
  Context context(*this);
  size_t next = 0;
  for (const Node& node : plan_.nodes_) {
    for (const Part& part : node.parts) {
      // Advanced before the test for fields: a part without fields has its slot in components_
      // too, and skipping it would pair later parts with the wrong component.
      Component& component = *components_[next++];
      if (!part.fields) continue;
      try {
        ReadFields(*part.fields, context,
                   [&](FieldVisitor& v) { part.type->fields(component, v); });
      } catch (FieldError& e) {
        throw LoadError(LoadMessage(plan_.file_, node.path, e.In(part.type->name).Describe()));
      }
    }
  }
}

void TemplatePlan::Copy::Activate() {
  World::ConstructionBatch batch(World::Current());
  // A root marked inactive in the template stays inactive. Node 0 exists because Make adds the
  // root first.
  root().SetActive(plan_.nodes_[0].active);
}

}  // namespace engine
