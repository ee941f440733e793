// Walking on land: the common movement step at the walking speed (plus the bought extra
// speed), then a ray down that switches to swimming over water. A ridable flamingo announced
// while walking switches to riding.
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/player/PlayerMovementState.h"

class IRidable;
class PlayerFlamingoState;
class PlayerSwimState;

class PlayerWalkState : public PlayerMovementState {
 public:
  float moveSpeed = 5;  // world units per second at full drag
  engine::Ref<PlayerSwimState> swimState;
  engine::Ref<PlayerFlamingoState> flamingoState;  // the riding state

  void Fields(engine::FieldVisitor& v);

  bool canMove() const override { return true; }
  static constexpr float kStride = 0.8f;  // metres between footsteps

 protected:
  // The first entry also makes the player the camera's base target.
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float totalmoveSpeed() const override;

 private:
  void OnRidableActive(IRidable& ridable);
};
