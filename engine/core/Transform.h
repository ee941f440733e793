// Position, rotation and scale of a game object within its parent, and the object hierarchy.
// World values (the matrix and the rotation) are cached and recomputed lazily: a change marks
// the subtree dirty, and the first read after it works out the node and the parents it needs.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return gameObject_; }

  vec3 LocalPosition() const { return localPosition_; }
  quat LocalRotation() const { return localRotation_; }
  vec3 LocalScale() const { return localScale_; }
  vec3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  // Inline: a rotation handed across a call is stored and read back in halves, a stall that
  // costs more than the setter.
  void SetLocalPosition(vec3 p) {
    localPosition_ = p;
    Changed();
  }
  void SetLocalRotation(quat r) {
    // Rotations made by Euler or LookRotation are unit already; a product drifts off slowly.
    localRotation_ = std::abs(glm::dot(r, r) - 1) < 1e-6f ? r : glm::normalize(r);
    Changed();
  }
  void SetLocalScale(vec3 s) {
    localScale_ = s;
    Changed();
  }
  // Differs from what it was whenever the world values may have changed since, if the world
  // matrix (or a root's values) was read in between: what reads it every step (physics) can
  // skip what did not move.
  uint32_t version() const { return version_; }
  void SetLocalEulerAngles(vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  // A root's world values are its own: read without working out its matrix.
  vec3 Position() const { return parent_ ? vec3(WorldMatrix()[3]) : localPosition_; }
  quat Rotation() const {
    if (!parent_) return localRotation_;
    if (dirty_) Recompute();
    return worldRotation_;
  }
  vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  vec3 LossyScale() const;
  void SetPosition(vec3 p);
  void SetRotation(quat r);
  void SetEulerAngles(vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(vec3 p, quat r);

  vec3 Forward() const { return Rotation() * kForward; }
  vec3 Right() const { return Rotation() * kRight; }
  vec3 Up() const { return Rotation() * kUp; }
  // Turns the forward axis toward a point (or along a direction for SetForward).
  void LookAt(vec3 worldPoint, vec3 up = kUp);
  void SetForward(vec3 direction) { SetRotation(LookRotation(direction)); }
  void Translate(vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(vec3 localEulerDegrees) {
    SetLocalRotation(localRotation_ * Euler(localEulerDegrees));
  }

  const glm::mat4& WorldMatrix() const {
    if (dirty_) Recompute();
    return world_;
  }
  vec3 TransformPoint(vec3 local) const { return vec3(WorldMatrix() * vec4(local, 1)); }
  vec3 InverseTransformPoint(vec3 world) const;
  vec3 TransformDirection(vec3 local) const { return Rotation() * local; }
  vec3 InverseTransformDirection(vec3 world) const { return glm::inverse(Rotation()) * world; }

  Transform* Parent() const { return parent_; }
  Transform& Root();
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept,
  // otherwise the local values are. Null makes it a root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;
  size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(size_t i) const { return *children_[i]; }
  const std::vector<Transform*>& Children() const { return children_; }
  // Direct child by name; a path "a/b" descends.
  Transform* Find(std::string_view path) const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();

 private:
  friend class World;
  void Changed() {
    ++version_;  // even when dirty already: a root's values are read without cleaning it
    if (!dirty_) MarkDirty();
  }
  void MarkDirty();
  void Recompute() const;
  void Detach();

  // What a frame reads and writes of most transforms comes first, together, so that a move,
  // a pose or a clean read touches as few cache lines as it can.
  Transform* parent_ = nullptr;
  mutable bool dirty_ = false;
  // Whether a child may have been worked out since the subtree was last marked: when none has,
  // every child is dirty already and marking this node need not visit them (headless, nothing
  // reads a fish's model parts, so its moves touch no child).
  mutable bool cleanChild_ = false;
  uint32_t version_ = 0;
  vec3 localPosition_{0};
  quat localRotation_{1, 0, 0, 0};
  vec3 localScale_{1};
  GameObject& gameObject_;
  mutable glm::mat4 world_{1};
  mutable quat worldRotation_{1, 0, 0, 0};  // the parents' rotations and the own, normalised
  std::vector<Transform*> children_;
};

}  // namespace engine
