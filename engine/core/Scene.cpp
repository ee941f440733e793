/*
 * Stores the scene's objects in an unordered owning array where each object knows its slot, so
 * removal needs no search.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  return *objects_.back();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  size_t slot = object.sceneSlot_;
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  // Fills the gap with the last object: releasing B from A, B, C, D leaves A, D, C.
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  return owned;
}

void Scene::RemoveRoot(GameObject& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (it != roots_.end()) roots_.erase(it);
}

}  // namespace engine
