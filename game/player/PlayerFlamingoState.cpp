/*
 * Runs the ride as two routines around the inherited movement step: JumpOn carries the player's
 * root to the seat and hangs the flamingo under the player's model, and JumpOff reverses this and
 * hands over to walkState. While either moves the root, isJumping holds back the movement step.
 * Getting off is a chain of subscriptions: the flamingo's trigger adds the touch handler at a
 * station, and a release then starts JumpOff.
 */
#include "game/player/PlayerFlamingoState.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameSounds.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"
#include "game/player/Flamingo_Ridable.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerWalkState.h"

using namespace engine;

namespace {

// The player's root and model as PlayerData gives them; this state's own object and the
// manager's model when PlayerData has none.
Transform& PlayerRoot(Transform& own) {
  PlayerData* player = PlayerData::instance;
  return player && player->playerTransform ? player->playerTransform->transform() : own;
}

GameObject* PlayerModel() {
  PlayerData* player = PlayerData::instance;
  return player ? player->playerGraphic.Get() : nullptr;
}

}  // namespace

void PlayerFlamingoState::Fields(FieldVisitor& v) {
  PlayerMovementState::Fields(v);
  v.Field("walkState", walkState);
  v.Field("moveSpeed", moveSpeed);
}

void PlayerFlamingoState::OnEnter() {
  PlayerData* player = PlayerData::instance;
  // The cast gives null for a ridable of another kind as well as for none; OnUpdate then makes the
  // change to walkState.
  flamingo = player ? dynamic_cast<Flamingo_Ridable*>(player->CurrentRidable.Get()) : nullptr;
  if (flamingo)
    StartRoutine(JumpOn());
  else
    Log(gameObject().name() + ": the riding state found no flamingo to ride; walking on");
}

void PlayerFlamingoState::OnUpdate() {
  if (!flamingo) {  // none announced, or it is gone: nothing to ride
    if (PlayerWalkState* walk = walkState.Get(); walk && stateManager)
      stateManager->ChangeState(*walk);
    return;
  }
  if (!isJumping) PlayerMovementState::OnUpdate();
}

void PlayerFlamingoState::OnExit() {
  if (anim) anim->SetBool("RideFelamingo", false);
  // Done here and not only in JumpOff, so that no handler of the ride outlasts the state,
  // whichever way it ends.
  RemoveGetOffHandlers();
}

Routine PlayerFlamingoState::JumpOn() {
  isJumping = true;
  Transform& root = PlayerRoot(transform());
  Ref<GameObject> model = PlayerModel();
  Transform* seat = flamingo->SitPoint();
  const vec3 start = root.Position();
  const vec3 target = seat ? seat->Position() : flamingo->transform().Position();
  // From the way the model faces (the root does not turn), so the first step does not snap.
  const quat startRotation = model ? model->transform().Rotation() : root.Rotation();
  // Dropping the height keeps the rider upright on a tilted seat: a forward of (0.6, 0.5, 0.8) is
  // looked along as (0.6, 0, 0.8).
  const vec3 forward = seat ? seat->Forward() : flamingo->transform().Forward();
  const quat targetRotation = LookRotation(vec3(forward.x, 0, forward.z));
  // Kept in a member because JumpOff needs it long after this routine's locals are gone.
  startPosition = start;
  flamingo->GettingRide(true);
  if (anim) anim->SetBool("RideFelamingo", true);
  // The lambda may capture locals by reference, since they live in the coroutine's frame while it
  // is suspended. The model is tested at each step because it can go away during the jump.
  co_await Tween(kJumpTime, [&](float c) {
    root.SetPosition(glm::mix(start, target, c));
    if (model) model->transform().SetRotation(Nlerp(startRotation, targetRotation, c));
  });
  // The flamingo can also vanish during the jump. OnUpdate tests for that before it looks at
  // isJumping, so the walk still takes over.
  if (!flamingo) co_return;
  Transform& ridden = flamingo->transform();
  // The old parent is read before SetParent replaces it; JumpOff puts the flamingo back under it.
  Transform* parent = ridden.Parent();
  flamingoOldParent = parent ? &parent->gameObject() : nullptr;
  if (model) ridden.SetParent(&model->transform());
  if (Outline* rim = flamingo->outline.Get()) rim->outlineWidth = 2;
  PlaySound(GameSound::Splash);
  isJumping = false;
  co_await Seconds(kSettleTime);
  // Looked up again after the wait, as the flamingo may have gone in the meantime.
  if (SimpleTrigger* trigger = flamingo ? flamingo->trigger.Get() : nullptr) {
    trigger->OnEnterTriggerEvent.Add(this, &PlayerFlamingoState::OnFlamingoEnter);
    trigger->OnExitTriggerEvent.Add(this, &PlayerFlamingoState::OnFlamingoExit);
  }
}

void PlayerFlamingoState::OnFlamingoEnter(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::FlemingoStation) || !stateManager) return;
  if (InputProvider* input = stateManager->inputProvider)
    input->AddOnTouch(this, &PlayerFlamingoState::OnTouch);
}

void PlayerFlamingoState::OnFlamingoExit(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::FlemingoStation) || !stateManager) return;
  if (InputProvider* input = stateManager->inputProvider)
    input->RemoveOnTouch(this, &PlayerFlamingoState::OnTouch);
}

void PlayerFlamingoState::OnTouch(bool touching) {
  // The touch event carries true for a press and false for a release, so only a release gets past
  // this test.
  if (touching || isJumping) return;
  // Unsubscribed before the jump starts, so one release starts one JumpOff. Should the trigger add
  // the handler again during the jump, isJumping turns the touch away.
  if (stateManager && stateManager->inputProvider)
    stateManager->inputProvider->RemoveOnTouch(this, &PlayerFlamingoState::OnTouch);
  StartRoutine(JumpOff());
}

Routine PlayerFlamingoState::JumpOff() {
  Transform& root = PlayerRoot(transform());
  Ref<GameObject> model = PlayerModel();
  const vec3 start = root.Position();
  const vec3 target = startPosition;
  const quat startRotation = model ? model->transform().Rotation() : root.Rotation();
  const quat targetRotation = LookRotation(-kForward);
  if (flamingo) flamingo->GettingRide(false);
  isJumping = true;
  if (anim) anim->SetTrigger("RideFlamingo");
  // Detached before the tween: still under the model, the flamingo would be carried back to the
  // start along with the player.
  if (flamingo) {
    GameObject* parent = flamingoOldParent.Get();
    flamingo->transform().SetParent(parent ? &parent->transform() : nullptr);
  }
  co_await Tween(kJumpTime, [&](float c) {
    root.SetPosition(glm::mix(start, target, c));
    if (model) model->transform().SetRotation(Nlerp(startRotation, targetRotation, c));
  });
  // Cleared before the change of state, so canMove() no longer reports a jump when the walk takes
  // over.
  isJumping = false;
  if (PlayerWalkState* walk = walkState.Get(); walk && stateManager)
    stateManager->ChangeState(*walk);
}

void PlayerFlamingoState::RemoveGetOffHandlers() {
  if (SimpleTrigger* trigger = flamingo ? flamingo->trigger.Get() : nullptr) {
    trigger->OnEnterTriggerEvent.Remove(this, &PlayerFlamingoState::OnFlamingoEnter);
    trigger->OnExitTriggerEvent.Remove(this, &PlayerFlamingoState::OnFlamingoExit);
  }
  if (stateManager && stateManager->inputProvider)
    stateManager->inputProvider->RemoveOnTouch(this, &PlayerFlamingoState::OnTouch);
}
