/*
 * Keeps local position, rotation and scale as the source and derives world values from them
 * through the parent chain. Local setters store a value and mark the subtree dirty; WorldMatrix
 * rebuilds on the next read. World setters convert their argument into the parent's space and then
 * use the local setters. parent_ and the parent's children_ must agree, so SetParent and Detach
 * change both.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
  // A dirty node's subtree is dirty already, so the walk stops there.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(vec3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(quat r) {
  localRotation_ = glm::normalize(r);
  MarkDirty();
}

void Transform::SetLocalScale(vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const glm::mat4& Transform::WorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = vec4(localPosition_, 1);
    // Brings the parent up to date first, so that a clean node does not end up below a dirty one,
    // which MarkDirty's early stop depends on.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

quat Transform::Rotation() const {
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

vec3 Transform::LossyScale() const {
  const glm::mat4& m = WorldMatrix();
  // Column lengths carry no sign: a local scale of -2 on a root reads as 2 here.
  return {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
}

vec3 Transform::InverseTransformPoint(vec3 world) const {
  return vec3(glm::inverse(WorldMatrix()) * vec4(world, 1));
}

void Transform::SetPosition(vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(quat r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(vec3 p, quat r) {
  SetPosition(p);
  SetRotation(r);
}

void Transform::LookAt(vec3 worldPoint, vec3 up) {
  vec3 direction = worldPoint - Position();
  // Within about 1e-6 units of the point there is no usable direction, so the rotation stays as it
  // is.
  if (glm::dot(direction, direction) > 1e-12f) SetRotation(LookRotation(direction, up));
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // World values are read while the old parent still applies; Detach and the new parent would
  // change them.
  vec3 position = Position();
  quat rotation = Rotation();
  vec3 scale = LossyScale();
  GameObject& object = gameObject_;
  bool wasRoot = parent_ == nullptr;
  Detach();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  object.OnParentChanged(wasRoot);
  // A node already marked would stop MarkDirty at once and could leave clean children stale.
  dirty_ = false;
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    vec3 parentScale = parent ? parent->LossyScale() : vec3(1);
    // World scale 6 under a parent scale of 2 gives local 3; the floor avoids a division by zero.
    SetLocalScale(scale / glm::max(parentScale, vec3(1e-9f)));
  }
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a failed descent goes on to the next match.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

size_t Transform::SiblingIndex() const {
  if (!parent_) return gameObject_.RootIndex();
  auto& siblings = parent_->children_;
  return std::find(siblings.begin(), siblings.end(), this) - siblings.begin();
}

void Transform::SetSiblingIndex(size_t index) {
  if (!parent_) {
    gameObject_.SetRootIndex(index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The index counts positions without this child: moving A in A, B, C to 1 gives B, A, C. Larger
  // values are cut to the end.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

}  // namespace engine
