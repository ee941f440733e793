// A loaded scene: it owns its game objects and keeps its root objects in hierarchy order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World;

class Scene {
 public:
  Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World& world() const { return world_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }

  // Calls `visit(GameObject&)` on every object, roots in order, each before its children.
  template <class F>
  void ForEachObject(F&& visit) const {
    for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit);
  }

 private:
  friend class World;
  friend class GameObject;

  template <class F>
  static void Visit(GameObject& object, F& visit) {
    visit(object);
    const auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), visit);
  }

  GameObject& Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void AddRoot(GameObject& object) { roots_.push_back(&object); }
  void RemoveRoot(GameObject& object);

  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // unordered; each knows its slot
  std::vector<GameObject*> roots_;
};

}  // namespace engine
