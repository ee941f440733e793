/*
 * Keeps a transform's parent links and its cached world matrix and rotation in step. World-space
 * setters convert their input into the parent's space and store it as local values, which marks
 * the subtree dirty; a later read composes the local matrix and multiplies it onto the parent's,
 * climbing as far as ancestors are dirty. The marking relies on one invariant: everything below a
 * dirty node is dirty too, because working out a child first works out its parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
  // A dirty node's subtree is dirty already, so the walk stops there.
  if (dirty_) return;
  dirty_ = true;
  ++version_;
  if (!cleanChild_) return;
  cleanChild_ = false;
  for (Transform* child : children_) child->MarkDirty();
}

namespace {

// Scales, then rotates, then moves: the matrix of a local transform, as glm::mat4_cast and a
// column scale would give it (the same products), without the temporaries.
glm::mat4 Compose(vec3 position, quat q, vec3 scale) {
  const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
  const float xx = q.x * x2, xy = q.x * y2, xz = q.x * z2, yy = q.y * y2, yz = q.y * z2;
  const float zz = q.z * z2, wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {vec4((1 - (yy + zz)) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x, 0),
          vec4((xy - wz) * scale.y, (1 - (xx + zz)) * scale.y, (yz + wx) * scale.y, 0),
          vec4((xz + wy) * scale.z, (yz - wx) * scale.z, (1 - (xx + yy)) * scale.z, 0),
          vec4(position, 1)};
}

// a * b for two matrices whose last row is (0, 0, 0, 1), as the full product sums it.
glm::mat4 AffineProduct(const glm::mat4& a, const glm::mat4& b) {
  // The zeros in b's last row leave a[3] out of the first three columns, and its one adds a[3]
  // once to the fourth.
  glm::mat4 m;
  for (int j = 0; j < 3; ++j) m[j] = a[0] * b[j][0] + a[1] * b[j][1] + a[2] * b[j][2];
  m[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
  return m;
}

}  // namespace

void Transform::Recompute() const {
  const glm::mat4 local = Compose(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // WorldMatrix() cleans the parent first, which also refreshes the worldRotation_ read directly
    // below.
    world_ = AffineProduct(parent_->WorldMatrix(), local);
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    parent_->cleanChild_ = true;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

// A column's length is the scale along that axis, so a mirrored axis reads as positive.
vec3 Transform::LossyScale() const {
  const glm::mat4& m = WorldMatrix();
  return {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
}

vec3 Transform::InverseTransformPoint(vec3 world) const {
  // The world matrix is affine: its 3 x 3 part undone, whose inverse has for rows the cross
  // products of its columns over its determinant.
  const glm::mat4& m = WorldMatrix();
  // Needs a non-zero scale on every axis, as the determinant divides. With scale 2 and origin (1,
  // 0, 0), the point (5, 0, 0) has offset 4; the dot with bc is 16, and 16 / 8 gives local x 2.
  const vec3 a(m[0]), b(m[1]), c(m[2]), offset = world - vec3(m[3]);
  const vec3 bc = glm::cross(b, c), ca = glm::cross(c, a), ab = glm::cross(a, b);
  return vec3(glm::dot(bc, offset), glm::dot(ca, offset), glm::dot(ab, offset)) / glm::dot(a, bc);
}

void Transform::SetPosition(vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(quat r) {
  // A world rotation is unit: its conjugate undoes it.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(vec3 p, quat r) {
  if (parent_) {
    p = parent_->InverseTransformPoint(p);
    r = glm::conjugate(parent_->Rotation()) * r;
  }
  // Stored without Changed(), since SetLocalRotation marks the subtree once for both values.
  localPosition_ = p;
  SetLocalRotation(r);
}

void Transform::LookAt(vec3 worldPoint, vec3 up) {
  vec3 direction = worldPoint - Position();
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

// Undoes only the link to the parent; root lists and dirty marks are left to the callers.
void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // World values must be read while the old parent is still linked.
  vec3 position = Position();
  quat rotation = Rotation();
  vec3 scale = LossyScale();
  GameObject& object = gameObject_;
  bool wasRoot = parent_ == nullptr;
  Detach();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  object.OnParentChanged(wasRoot);
  // Cleared so that MarkDirty cannot return early: children worked out under the old parent must
  // be marked too.
  dirty_ = false;
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    vec3 parentScale = parent ? parent->LossyScale() : vec3(1);
    // World scale 6 under a parent of scale 2 gives local 3; the floor avoids dividing by a zero
    // parent scale.
    SetLocalScale(scale / glm::max(parentScale, vec3(1e-9f)));
  }
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // When the rest of the path is not found below this child, a later sibling of the same name
    // gets its turn.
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
  // The size is taken after the erase, so with three children an index of 9 lands at 2, the end.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

}  // namespace engine
