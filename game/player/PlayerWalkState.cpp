/*
 * Runs the walking state: common movement, footstep sounds and the changes to swimming and riding.
 * The ridable event is subscribed to on entry and dropped on exit, so an announcement made in
 * another state does not reach this one.
 */
#include "game/player/PlayerWalkState.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSounds.h"
#include "game/core/Tags.h"
#include "game/player/CameraManager.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerFlamingoState.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerSwimState.h"

using namespace engine;

void PlayerWalkState::Fields(FieldVisitor& v) {
  PlayerMovementState::Fields(v);
  v.Field("moveSpeed", moveSpeed);
  v.Field("swimState", swimState);
  v.Field("flamingoState", flamingoState);
}

void PlayerWalkState::OnInit() {
  PlayerMovementState::OnInit();
  if (CameraManager* camera = CameraManager::instance) camera->FocusSet(transform(), 0);
}

void PlayerWalkState::OnEnter() {
  if (PlayerData* player = PlayerData::instance)
    player->RidableActiveEvent.Add(this, &PlayerWalkState::OnRidableActive);
}

void PlayerWalkState::OnExit() {
  if (PlayerData* player = PlayerData::instance)
    player->RidableActiveEvent.Remove(this, &PlayerWalkState::OnRidableActive);
}

float PlayerWalkState::totalmoveSpeed() const {
  // Asked for on every movement step, so a newly bought speed counts from the next one: 5 plus an
  // extra 1.5 gives 6.5.
  return moveSpeed + (stateManager ? stateManager->extraMoveSpeed() : 0.f);
}

void PlayerWalkState::OnRidableActive(IRidable& ridable) {
  PlayerFlamingoState* riding = flamingoState.Get();
  if (ridable.RidableType() == "Flamingo" && riding && stateManager)
    stateManager->ChangeState(*riding);
}

void PlayerWalkState::OnUpdate() {
  PlayerMovementState::OnUpdate();
  // Cast before the sound because the surface picks it. The cast also leaves its hit in the
  // manager, where the swimming state's OnEnter measures the drop to the water.
  Collider* ground = GroundTest();
  if (Stepped(kStride))
    PlaySound(ground && ground->gameObject().CompareTag(Tags::Wood) ? GameSound::StepWood
                                                                    : GameSound::Step);
  if (!ground || !ground->gameObject().CompareTag(Tags::Water)) return;
  if (PlayerSwimState* swim = swimState.Get()) stateManager->ChangeState(*swim);
}
