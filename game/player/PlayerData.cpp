/*
 * Publishes the player's data through a static instance and relays movement questions to the
 * movement manager, answering false or 0 when none is set.
 */
#include "game/player/PlayerData.h"

#include "game/player/PlayerMovementManager.h"

using namespace engine;

void PlayerData::Fields(FieldVisitor& v) {
  v.Field("movementStateManager", movementStateManager);
  v.Field("playerTransform", playerTransform);
  v.Field("playerGraphic", playerGraphic);
  v.Field("playerAnim", playerAnim);
}

void PlayerData::Awake() {
  // The newest object takes over, so OnDestroy clears the pointer only if it is still its own.
  instance = this;
  RidableActiveEvent.Add(this, &PlayerData::OnRidableActive);
}

void PlayerData::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool PlayerData::CanMove() const { return movementStateManager && movementStateManager->CanMove(); }

float PlayerData::ExtraMovementSpeed() const {
  return movementStateManager ? movementStateManager->extraMoveSpeed() : 0.f;
}

void PlayerData::AddExtraMoveSpeed(float value) {
  if (!movementStateManager) {
    Log(gameObject().name() + ": PlayerData has no movementStateManager; the speed is not added");
    return;
  }
  // Adds to the current total: 1.5 plus 0.5 sets 2.
  movementStateManager->SetExtraMoveSpeed(movementStateManager->extraMoveSpeed() + value);
}
