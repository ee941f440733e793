/*
 * Keeps an object's cached active state in step with its own flag and its parent's state, and
 * tells the world which components to activate or deactivate. SetActive and OnParentChanged both
 * end in RefreshActive, which walks down the tree and stops where nothing changed. Objects without
 * a parent are also listed in their scene, in an order that can be set.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

World& GameObject::world() const { return scene_->world(); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The back pointers must be in place before the world activates the component.
  c.gameObject_ = this;
  c.transform_ = &transform_;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) world().Activate(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_.Parent();
  RefreshActive(!parent || parent->gameObject().activeInHierarchy_);
}

void GameObject::RefreshActive(bool parentActive) {
  bool active = parentActive && activeSelf_;
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  World& w = world();
  // By index: a hook may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy_ != active) return;  // a hook flipped us back; it handled the rest
    if (active)
      w.Activate(*components_[i]);
    else
      w.Deactivate(*components_[i]);
  }
  // Children get the current flag, not the local copy, because the last component's hook may have
  // flipped it.
  const auto& children = transform_.Children();
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::OnParentChanged(bool wasRoot) {
  Transform* parent = transform_.Parent();
  if (wasRoot && parent) scene_->RemoveRoot(*this);
  if (!parent) scene_->AddRoot(*this);
  if (parent && &parent->gameObject().scene() != scene_) {
    world().MoveToScene(*this, parent->gameObject().scene());
  }
  RefreshActive(!parent || parent->gameObject().activeInHierarchy_);
}

size_t GameObject::RootIndex() const {
  const auto& roots = scene_->roots();
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i] == this) return i;
  return 0;
}

void GameObject::SetRootIndex(size_t index) {
  scene_->RemoveRoot(*this);
  auto& roots = scene_->roots_;
  // The index counts the list without this object: with three roots, asking for 5 leaves two after
  // the removal and inserts at 2, the end.
  roots.insert(roots.begin() + std::min(index, roots.size()), this);
}

}  // namespace engine
