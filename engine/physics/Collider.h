// Base of every collision shape on a game object. A collider is solid (ray casts hit it, the
// character controller stops at it) or a trigger (it only reports contacts). It takes part in
// its world's physics while it is enabled on an active object; its layer is its object's.
// Physics re-reads the transform and the shape fields at every fixed step, so code may move,
// resize or switch a collider at any time.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Shape.h"

namespace engine {

class Physics;

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

class Collider : public Component {
 public:
  void Fields(FieldVisitor& v);
  bool isTrigger = false;
  vec3 center{0};  // the shape's centre in the object's local space

  int layer() const;
  // The shape in world space, from the transform as it stands now.
  virtual Shape WorldShape() const = 0;
  // The fields the shape is made of besides `center` (a box's size, a capsule's radius and
  // height...): while they, the centre and the transform stay, so does the shape, and physics
  // need not make it again. NaN, never equal to itself, by default: read again at every step.
  virtual vec4 ShapeFields() const { return vec4(std::numeric_limits<float>::quiet_NaN()); }
  // The physics this collider is part of; none while it is disabled or its world has none.
  Physics* attachedPhysics() const { return physics_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Where `center` lies in the world, and the object's axes there, scaled.
  struct Placement {
    vec3 centre;
    glm::mat3 columns;
    float Scale(int axis) const { return std::sqrt(glm::dot(columns[axis], columns[axis])); }
    vec3 Axis(int axis) const;  // unit length
  };
  Placement WorldPlacement() const;
  // A capsule `height` long in all along the object's axis 0, 1 or 2 (x, y, z).
  Shape CapsuleAlong(int axis, float radius, float height) const;
  // Writes a line about bad shape data the first time this collider meets it.
  void WarnOnce(std::string_view problem) const;
  // Edits that make no sense (a negative radius) fall back to 0 with one warning.
  float NonNegative(float value, std::string_view field) const;

 private:
  friend class Physics;
  static constexpr uint32_t kNoProxy = UINT32_MAX;
  Physics* physics_ = nullptr;
  uint32_t proxy_ = kNoProxy;
  mutable bool warned_ = false;
};

}  // namespace engine
