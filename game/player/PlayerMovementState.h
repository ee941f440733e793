// Base of the player's movement states (walking, swimming, riding). Its OnUpdate is the common
// movement step: the model turns toward the drag direction, gravity pulls while airborne, and
// the character controller moves by the drag at the state's speed.
#pragma once

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/CharacterController.h"
#include "game/core/State.h"

class PlayerMovementManager;

class PlayerMovementState : public State {
 public:
  // Subtracted from the vertical speed once per airborne frame, whatever the frame's length.
  float gravity = 20;
  float verticalVel = 0;

  void Fields(engine::FieldVisitor& v) { v.Field("gravity", gravity); }

  virtual bool canMove() const = 0;

 protected:
  // Finds the manager on this object and takes the animator, the model and the turning rate.
  void OnInit() override;
  void OnUpdate() override;

  // Horizontal speed at full drag, world units per second.
  virtual float totalmoveSpeed() const = 0;

  float dragValue() const;
  engine::vec3 dragDir() const;
  engine::CharacterController* characterController() const;
  // Casts the ground ray (from 0.2 above this object, straight down, 10 units, on the
  // manager's layers) into the manager's `hit`; the collider hit, or none.
  engine::Collider* GroundTest();
  // True once in every `stride` of ground covered (height ignored): the beat of steps and strokes.
  bool Stepped(float stride);

  engine::Ref<PlayerMovementManager> stateManager;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> graphics;  // the visible model
  float rotationSpeed = 0;                   // radians per second

 private:
  static constexpr float kJump = 3.f;      // metres in one frame that are a jump, not a walk
  std::optional<engine::vec3> lastPlace_;  // none until the first frame
  float sinceStep_ = 0;
};
