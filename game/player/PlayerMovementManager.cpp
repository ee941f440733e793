/*
 * Passes touch input on to the movement states. The drag and touch handlers store direction and
 * strength here, and the current state reads them back through its manager at its next step. The
 * same handlers switch the running animation.
 */
#include "game/player/PlayerMovementManager.h"

#include "engine/prefs/Prefs.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/player/InputProvider.h"

using namespace engine;

void PlayerMovementManager::Fields(FieldVisitor& v) {
  StateMachine::Fields(v);
  v.Field("anim", anim);
  v.Field("inputProvider", inputProvider);
  v.Field("playerGrapic", playerGrapic);
  v.Field("rotationSpeed", rotationSpeed);
  v.Field("layers", layers);
  v.Field("characterController", characterController);
}

bool PlayerMovementManager::CanMove() const {
  if (GameUIPanelsManager::IsAnyPanelActive()) return false;
  const PlayerMovementState* state = CurrentState();
  return state && state->canMove();
}

float PlayerMovementManager::extraMoveSpeed() const {
  return Prefs::GetFloat(ExtraSpeedPrefsKey, 0);
}

void PlayerMovementManager::SetExtraMoveSpeed(float value) {
  Prefs::SetFloat(ExtraSpeedPrefsKey, value);
}

void PlayerMovementManager::Start() {
  // Runs before the input check, so the initial state is entered even without an input source;
  // dragValue then keeps its 0.
  StateMachine::Start();
  if (!inputProvider) {
    Log(gameObject().name() + ": PlayerMovementManager has no inputProvider; the player stays put");
    return;
  }
  inputProvider->AddOnDrag(this, &PlayerMovementManager::OnDrag);
  inputProvider->AddOnTouch(this, &PlayerMovementManager::OnTouch);
}

void PlayerMovementManager::OnDrag(vec3 direction, float value) {
  if (value > 0 && anim) anim->SetBool("IsRunning", true);
  dragDir = direction;
  dragValue = value;
}

void PlayerMovementManager::OnTouch(bool touching) {
  // Only the lift matters here. dragDir is kept on purpose of the turning step: the model can
  // finish turning toward the last drag while standing still.
  if (touching) return;
  dragValue = 0;
  if (anim) anim->SetBool("IsRunning", false);
}
