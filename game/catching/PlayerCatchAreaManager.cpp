/*
 * Trigger and catch events keep enteredItems up to date, while Update drops destroyed fish and
 * follows whether the player may move. Any of these can ask Fade for a new state, which replaces
 * the running fade. isAreaActive holds the state last asked for, not what is visible yet, so a
 * fade is not restarted every frame.
 */
#include "game/catching/PlayerCatchAreaManager.h"

#include <algorithm>

#include "game/catching/Catchable.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"

using namespace engine;

namespace {

constexpr float kShownAlpha = 0.4f;
constexpr float kFadeDelay = 0.1f;
constexpr float kFadeTime = 0.25f;

}  // namespace

void PlayerCatchAreaManager::Fields(FieldVisitor& v) {
  v.Field("playerData", playerData);
  v.Field("trigger", trigger);
  v.Field("catchAreaSprite", catchAreaSprite);
  v.Field("catchAreaColor", catchAreaColor);
  v.Field("fishCatcher", fishCatcher);
}

void PlayerCatchAreaManager::Start() {
  if (SimpleTrigger* range = trigger.Get()) {
    range->OnEnterTriggerEvent.Add(this, &PlayerCatchAreaManager::OnEnter);
    range->OnExitTriggerEvent.Add(this, &PlayerCatchAreaManager::OnExit);
  }
  if (PlayerFishCatcher* catcher = fishCatcher.Get())
    catcher->CatchingCompletedEvent.Add(this, &PlayerCatchAreaManager::OnCaught);
}

void PlayerCatchAreaManager::OnEnter(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Catachable)) return;
  Catchable* fish = other.GetComponent<Catchable>();
  if (!fish) return;
  if (std::ranges::none_of(enteredItems, [&](const Ref<ICatchable>& e) { return e.Get() == fish; }))
    enteredItems.emplace_back(fish);
  // Movement is not tested here; when the player may not move, Update fades the marker out again.
  if (!isAreaActive) Fade(kShownAlpha, true);
}

void PlayerCatchAreaManager::OnExit(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Catachable)) return;
  if (Catchable* fish = other.GetComponent<Catchable>()) Remove(*fish);
  HideWhenEmpty();
}

void PlayerCatchAreaManager::OnCaught(ICatchable& catchable) {
  Remove(catchable);
  HideWhenEmpty();
}

void PlayerCatchAreaManager::Update() {
  if (std::erase_if(enteredItems, [](const Ref<ICatchable>& e) { return !e; }) > 0) HideWhenEmpty();
  // Missing playerData counts as not being able to move, which keeps the marker hidden. Fish stay
  // listed meanwhile, so it returns by itself once movement is allowed.
  const bool canMove = playerData && playerData->CanMove();
  if (canMove) {
    if (!enteredItems.empty() && !isAreaActive) Fade(kShownAlpha, true);
  } else if (isAreaActive) {
    Fade(0, false);
  }
}

void PlayerCatchAreaManager::Remove(const ICatchable& catchable) {
  std::erase_if(enteredItems, [&](const Ref<ICatchable>& e) { return e.Get() == &catchable; });
}

void PlayerCatchAreaManager::HideWhenEmpty() {
  if (isAreaActive && enteredItems.empty()) Fade(0, false);
}

void PlayerCatchAreaManager::Fade(float target, bool active) {
  StopRoutine(fade_);
  fade_ = StartRoutine(ChangeCatchAreaOpacityAsync(target));
  isAreaActive = active;
}

Routine PlayerCatchAreaManager::ChangeCatchAreaOpacityAsync(float target) {
  // Starting from the current alpha keeps a fade that was cut short from jumping: stopped at 0.2
  // on the way to 0.4, the way back runs from 0.2 to 0 and is at 0.1 when t is 0.5.
  const float start = catchAreaColor.a;
  co_await Seconds(kFadeDelay);
  co_await EndOfFrame();  // the wait ends mid-frame; the ramp steps at frame ends, one a frame
  co_await Tween(kFadeTime, [&](float t) {
    catchAreaColor.a = start + t * (target - start);
    if (SpriteRenderer* sprite = catchAreaSprite.Get()) sprite->color = catchAreaColor;
  });
}
