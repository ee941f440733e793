/*
 * Makes live copies of a template or of an object tree already in a world. Template copies run
 * through the template's plan or, without one, a SceneBuilder. Live trees go through Copier in two
 * passes: the first creates the objects and components and records which copy belongs to which
 * original, the second carries the field values over, with references translated through that
 * record. On both paths the fields and the optional pose are in place before the copy is
 * activated.
 */
#include "engine/data/Instantiate.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonFields.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneDump.h"
#include "engine/data/Template.h"
#include "engine/data/TemplatePlan.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

struct Pose {
  vec3 position;
  quat rotation;
};

// Through the template's plan where it has one, in the same steps the SceneBuilder takes.
GameObject& CopyTemplate(const Template& source, Transform* parent, const Pose* pose) {
  if (source.plan) {
    TemplatePlan::Copy copy(*source.plan, parent);
    copy.ApplyFields();
    // Set after the fields and before Activate, so what runs on activation already finds the copy
    // in its place.
    if (pose) copy.root().transform().SetPositionAndRotation(pose->position, pose->rotation);
    copy.Activate();
    return copy.root();
  }
  SceneBuilder builder(World::Current());
  GameObject& copy = builder.AddTemplate(source, parent);
  builder.ApplyFields();
  if (pose) copy.transform().SetPositionAndRotation(pose->position, pose->rotation);
  builder.Activate();
  return copy;
}

// Index in the high half, generation in the low: index 5 with generation 2 packs to 21474836482.
// The same index with another generation is a different key.
uint64_t Pack(ObjectId id) { return uint64_t(id.index) << 32 | id.generation; }
ObjectId Unpack(uint64_t bits) { return {uint32_t(bits >> 32), uint32_t(bits)}; }

// Copies a live tree: first its objects and components, then each component's fields, written
// to JSON with references as identities and read back with those of the original tree mapped to
// their copies. The copy is built as a held, inactive root and only then put under its parent,
// so copying an object into its own subtree does not walk into the copy.
class Copier final : public ReadContext, public WriteContext {
 public:
  GameObject& Copy(GameObject& source, Transform* parent, const Pose* pose) {
    World& world = source.world();
    GameObject& root = parent ? world.CreateObject(source.name(), parent->gameObject().scene())
                              : world.CreateObject(source.name());
    // Creation steps run when a component is added to an active object, so the root is switched
    // off before CopyInto adds one.
    root.SetActive(false);
    CopyInto(source, root);
    // Starts only when the whole tree exists, so a field may refer to a component that was copied
    // later than its own.
    for (auto [from, to] : components_) {
      // Not null here: CopyInto lists only components whose type it found.
      const ComponentType& type = *TypeRegistry::TypeOf(*from);
      Component& original = *from;
      Component& copy = *to;
      Json fields = WriteFields(*this, [&](FieldVisitor& v) { type.fields(original, v); });
      ReadFields(fields, *this, [&](FieldVisitor& v) { type.fields(copy, v); });
    }
    if (parent) root.transform().SetParent(parent, false);
    if (pose) root.transform().SetPositionAndRotation(pose->position, pose->rotation);
    // Held to the end of the function, so the creation steps of the tree run together, in
    // CreationPriority order, before the caller gets the copy. An inactive source gives an
    // inactive copy, whose steps wait for its first activation.
    World::ConstructionBatch batch(world);
    root.SetActive(source.activeSelf());
    return root;
  }

  Json ObjectRef(GameObject& target) override { return Pack(target.id()); }
  Json ComponentRef(Component& target) override { return Pack(target.id()); }
  GameObject* FindObject(const Json& ref) override {
    return dynamic_cast<GameObject*>(Resolve(ref));
  }
  // The identity names one exact component, so the type test is not consulted; the identity of a
  // GameObject gives null.
  Component* FindComponent(const Json& ref, bool (*)(Component&), const std::type_info&) override {
    return dynamic_cast<Component*>(Resolve(ref));
  }

 private:
  void CopyInto(GameObject& source, GameObject& copy) {
    copies_[Pack(source.id())] = &copy;
    copy.SetTag(source.tag());
    copy.SetLayer(source.layer());
    Transform& from = source.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (auto& component : source.components()) {
      const ComponentType* type = TypeRegistry::TypeOf(*component);
      if (!type) {
        Component& unregistered = *component;
        Log("SCENE: " + ObjectPath(source) + ": " + TypeNameOf(typeid(unregistered)) +
            " is not a registered type, so the copy goes without it");
        continue;
      }
      Component& made = type->add(copy);
      made.SetEnabled(component->enabled());
      copies_[Pack(component->id())] = &made;
      components_.emplace_back(component.get(), &made);
    }
    for (Transform* child : from.Children()) {
      GameObject& original = child->gameObject();
      GameObject& made = source.world().CreateObject(original.name(), &to);
      made.SetActive(original.activeSelf());
      CopyInto(original, made);
    }
  }

  Object* Resolve(const Json& ref) {
    uint64_t bits = ref.get<uint64_t>();
    // An original inside the tree gives its copy; one outside gives the very object the source
    // refers to.
    auto it = copies_.find(bits);
    return it != copies_.end() ? it->second : ObjectTable::Resolve(Unpack(bits));
  }

  std::unordered_map<uint64_t, Object*> copies_;  // original's identity -> its copy
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

GameObject& Instantiate(const Template& source, Transform* parent) {
  return CopyTemplate(source, parent, nullptr);
}

GameObject& Instantiate(const Template& source, vec3 position, quat rotation, Transform* parent) {
  Pose pose{position, rotation};
  return CopyTemplate(source, parent, &pose);
}

GameObject& Instantiate(GameObject& source, Transform* parent) {
  // A new Copier for each call, so no mapping from an earlier copy remains.
  return Copier().Copy(source, parent, nullptr);
}

GameObject& Instantiate(GameObject& source, vec3 position, quat rotation, Transform* parent) {
  Pose pose{position, rotation};
  return Copier().Copy(source, parent, &pose);
}

}  // namespace engine
