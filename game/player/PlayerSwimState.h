// Swimming: the model sinks into the water, a trail follows, and the player moves at a speed
// that drops while the backpack is full. Entered from higher than 1 unit above the water, the
// swim starts with a dive: a fixed arc 12 units ahead down to the surface, with no steering.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/PlayerMovementState.h"

class Inventory;
class PlayerWalkState;

class PlayerSwimState : public PlayerMovementState {
 public:
  static constexpr float kModelDepth = -1.2f;   // the model's local height while swimming
  static constexpr float kDiveHeight = 1;       // entries from higher up start with a dive
  static constexpr float kDiveLength = 12;      // world units ahead
  static constexpr float kDiveDuration = 1.2f;  // seconds of smoothed time

  engine::Ref<PlayerWalkState> walkState;
  float normalSwimSpeed = 4;
  float maxedSwimSpeed = 2.5f;
  engine::Ref<engine::ParticleSystem> diveParticle;
  engine::Ref<engine::ParticleSystem> waterSplash;
  engine::Ref<engine::TrailRenderer> swimTrail;
  engine::Ref<Inventory> playerInventory;  // the backpack

  void Fields(engine::FieldVisitor& v);

  bool canMove() const override { return !isDiving; }
  bool IsDiving() const { return isDiving; }
  float SwimSpeed() const { return swimSpeed; }

 protected:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float totalmoveSpeed() const override { return swimSpeed; }

 private:
  void OnItemValueChanged(const std::string& itemName, int newAmount);
  // Moves the model's local height to `targetValue` over 0.25 s, one step at each frame's end.
  engine::Routine ChangeGraphicY(float targetValue);
  engine::Routine Dive();

  float swimSpeed = 0;
  bool isDiving = false;
};
