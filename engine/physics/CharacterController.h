// A capsule that code moves, upright along its object's y axis. Move slides it along solid
// colliders on `collisionMask` (triggers never block it; as a moving body it reports contacts
// with them): along a wall it keeps the part of the motion that runs along it; round an
// upright edge of a box or a post it glides at the pace it was asked to go; standing, it steps
// up onto a ledge no higher than `stepOffset`. isGrounded tells whether it stood on something
// after the last Move. It neither falls nor pushes: gravity is its caller's business.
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
  float stepOffset = 0.3f;  // the highest ledge it steps onto (at most its radius counts)
  LayerMask collisionMask = kAllLayers;

  // Moves by `motion` at once, stopping at solid colliders and sliding along them.
  void Move(vec3 motion);
  bool isGrounded() const { return grounded_; }

  Shape WorldShape() const override { return CapsuleAlong(1, radius, height); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Where the move began: how high a ledge may stand to be stepped onto.
  struct Footing {
    bool canStep = false;
    float highestStep = 0;
  };
  void GatherSolids(const Aabb& area);
  void PushOut(Shape& capsule, vec3 step, vec3& remaining, const Footing& footing) const;
  // Lifts the capsule onto the ledge it met at `contact`, if it may; false if not.
  bool StepUp(Shape& capsule, const Penetration& contact, const Footing& footing) const;
  bool IsStanding(const Shape& capsule) const;
  // The least upward lean of a surface that counts as ground (the cosine of slopeLimit).
  float FlattestGround() const;

  bool grounded_ = false;
  std::vector<Collider*> nearby_;
  std::vector<Shape> solids_;  // what can stop the current move
};

}  // namespace engine
