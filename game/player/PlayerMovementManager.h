// The player's movement machine: it keeps the last drag of the touch input (direction and
// strength) for its states, switches "IsRunning" with the finger, and owns the ground-test
// settings and the stored extra walking speed.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/core/StateMachine.h"
#include "game/core/StoreKeys.h"
#include "game/player/PlayerMovementState.h"

class InputProvider;

class PlayerMovementManager : public StateMachine<PlayerMovementState> {
 public:
  static constexpr std::string_view ExtraSpeedPrefsKey = StoreKeys::ExtraSpeedPrefsKey;

  engine::Ref<engine::Animator> anim;
  InputProvider* inputProvider = nullptr;
  engine::Ref<engine::GameObject> playerGrapic;    // the model, a child turned toward the drag
  float rotationSpeed = 10;                        // radians per second
  engine::LayerMask layers = engine::LayerBit(0);  // what the ground test hits
  engine::Ref<engine::CharacterController> characterController;

  // The most recent ground test of the states; the swimming state reads it on entry.
  engine::RaycastHit hit;
  engine::vec3 dragDir{0};  // last drag direction (unit, y = 0)
  float dragValue = 0;      // last drag strength; 0 once the finger is lifted

  void Fields(engine::FieldVisitor& v);

  // False while an interface panel is open, else what the current state allows.
  bool CanMove() const;
  // The bought extra walking speed, read from the store each time (default 0).
  float extraMoveSpeed() const;
  void SetExtraMoveSpeed(float value);

 protected:
  // Enters the initial state, then subscribes to the input. Member handlers end with this
  // object, so nothing needs removing at its end.
  void Start() override;

 private:
  void OnDrag(engine::vec3 direction, float value);
  void OnTouch(bool touching);
};
