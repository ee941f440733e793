// A template read once into the steps that build a copy of it: its objects in creation order
// with their names, parents, tags, layers, active flags and transforms already read, and their
// components with their types found. A copy then makes objects and components and reads their
// fields, with no key lookups, path strings or type searches of its own; a restored pile copies
// one template thousands of times in a frame.
//
// Made for a template that has passed SceneBuilder::Check, so its content is known good. A
// template that places other templates has no plan and is copied by the SceneBuilder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

namespace engine {

class Transform;
struct ComponentType;

class TemplatePlan {
 public:
  // Null when the template places other templates.
  static std::unique_ptr<TemplatePlan> Make(const Template& source);

  // One copy in the making: its objects and components are made at once, the root held
  // inactive (a child of `parent`, or a root of the active scene without one).
  class Copy;

 private:
  struct Part {
    const ComponentType* type;
    std::optional<bool> enabled;
    const Json* fields;  // null when the entry sets none
  };
  struct Node {
    std::string name;
    std::string path;  // for messages
    int parent;  // an earlier node; -1 for the root
    std::optional<std::string> tag;
    std::optional<int> layer;
    bool active = true;
    std::optional<vec3> position, scale;
    std::optional<quat> rotation;
    std::vector<Part> parts;
  };
  struct Path {
    std::string path;  // as references in the file name it
    int node;          // -1 when the path names several objects
  };

  void Add(const Json& node, int parent, const std::string& parentPath);
  // The node a reference names; -1 for none, -2 for several.
  int FindNode(const std::string& path) const;

  std::string file_;
  std::vector<Node> nodes_;  // the root first, then depth first, as a build creates them
  std::vector<Path> paths_;
  size_t partCount_ = 0;

  friend class Copy;
};

class TemplatePlan::Copy {
 public:
  Copy(const TemplatePlan& plan, Transform* parent);
  GameObject& root() const { return *objects_[0]; }
  // Reads every component's fields; references resolve to this copy's objects.
  void ApplyFields();
  // Gives the root its own active flag inside one construction batch.
  void Activate();

 private:
  class Context;

  const TemplatePlan& plan_;
  std::vector<GameObject*> objects_;  // one per node
  std::vector<Component*> components_;  // one per part, node after node
};

}  // namespace engine
