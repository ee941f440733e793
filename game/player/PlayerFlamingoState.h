// Riding the flamingo. On entry the player jumps onto the announced flamingo (0.5 s), which
// then moves and turns with the player's model; riding is the common movement step at the
// riding speed, with no ground or water test. Once the flamingo's trigger enters a
// "FlemingoStation" collider (armed 0.2 s after landing, so the station it left must be
// entered anew), lifting the finger jumps the player back to where the ride began, facing
// world -z, and the walk goes on; the flamingo stays where it was left.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerMovementState.h"

class Flamingo_Ridable;
class PlayerWalkState;

class PlayerFlamingoState : public PlayerMovementState {
 public:
  static constexpr float kJumpTime = 0.5f;    // onto the flamingo and off it
  static constexpr float kSettleTime = 0.2f;  // after landing, before a station can be used

  // Editor-set.
  engine::Ref<PlayerWalkState> walkState;
  float moveSpeed = 6;  // riding speed at full drag

  engine::Ref<Flamingo_Ridable> flamingo;             // the one ridden
  engine::vec3 startPosition{0};                      // where the jump onto it began
  engine::Ref<engine::GameObject> flamingoOldParent;  // none: it stood at the scene's root
  bool isJumping = false;

  void Fields(engine::FieldVisitor& v);

  bool canMove() const override { return !isJumping; }

 protected:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float totalmoveSpeed() const override { return moveSpeed; }

 private:
  engine::Routine JumpOn();
  engine::Routine JumpOff();
  void OnFlamingoEnter(engine::Collider& other);
  void OnFlamingoExit(engine::Collider& other);
  void OnTouch(bool touching);
  void RemoveGetOffHandlers();
};
