// A capsule that code moves, upright along its object's y axis. Move slides it along solid
// colliders on `collisionMask` (triggers never block it; as a moving body it reports contacts
// with them); isGrounded tells whether it stood on something after the last Move. It neither
// falls nor pushes: gravity is its caller's business.
#pragma once

#include <vector>

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
 public:
  void Fields(FieldVisitor& v);
  float radius = 0.5f;
  float height = 2.f;
  float slopeLimit = 45.f;  // degrees; a steeper surface is a wall, not ground
  float skinWidth = 0.02f;  // a gap this small under the capsule still counts as ground
  LayerMask collisionMask = kAllLayers;

  // Moves by `motion` at once, stopping at solid colliders and sliding along them.
  void Move(vec3 motion);
  bool isGrounded() const { return grounded_; }

  Shape WorldShape() const override { return CapsuleAlong(1, radius, height); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GatherSolids(const Aabb& area);
  void PushOut(Shape& capsule, vec3& remaining) const;
  bool IsStanding(const Shape& capsule) const;
  // The least upward lean of a surface that counts as ground (the cosine of slopeLimit).
  float FlattestGround() const;

  bool grounded_ = false;
  std::vector<Collider*> nearby_;
  std::vector<Shape> solids_;  // what can stop the current move
};

}  // namespace engine
