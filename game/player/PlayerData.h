// The player's single instance: what other systems reach of the player (its transform, model
// and animator, whether it may move, the bought extra speed) and the announcement of a ridable
// the player mounts.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/player/IRidable.h"

class PlayerMovementManager;

class PlayerData : public engine::Component {
 public:
  // Set on creation, cleared on destruction.
  static inline PlayerData* instance = nullptr;

  // Raised by a riding station when the player mounts. PlayerData's own handler, added on
  // creation and so before any other, stores the ridable in CurrentRidable.
  engine::Event<IRidable&> RidableActiveEvent;
  engine::Ref<IRidable> CurrentRidable;

  engine::Ref<PlayerMovementManager> movementStateManager;
  engine::Ref<engine::GameObject> playerTransform;  // the player's root
  engine::Ref<engine::GameObject> playerGraphic;    // the player's model
  engine::Ref<engine::Animator> playerAnim;

  void Fields(engine::FieldVisitor& v);

  bool CanMove() const;
  float ExtraMovementSpeed() const;
  // Adds to the stored extra walking speed (a bought upgrade).
  void AddExtraMoveSpeed(float value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRidableActive(IRidable& ridable) { CurrentRidable = &ridable; }
};
