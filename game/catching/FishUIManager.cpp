/*
 * Drives the board from the events of one fish: catching events switch the progress bar's content,
 * chasing events raise and lower the lock sign. Events only change what is shown; the bar's fill
 * is polled in Update and the board's rotation is set in LateUpdate. Without a fish nothing is
 * subscribed and the board stays idle.
 */
#include "game/catching/FishUIManager.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/core/CurrentLevel.h"

using namespace engine;

void FishUIManager::Fields(FieldVisitor& v) {
  v.Field("txtRequiredLevel", txtRequiredLevel);
  v.Field("catchProgressContent", catchProgressContent);
  v.Field("progressBar", progressBar);
  v.Field("fish", fish);
  v.Field("lockdAnim", lockdAnim);
}

void FishUIManager::Start() {
  if (Fish* shown = fish.Get()) {
    shown->CatchingStartedEvent.Add(this, &FishUIManager::ShowProgress);
    shown->CatchingCanceledEvent.Add(this, &FishUIManager::HideProgress);
    shown->CatchingCompletedEvent.Add(this, &FishUIManager::HideProgress);
    shown->ChasingStartEvent.Add(this, &FishUIManager::LockCheck);
    shown->ChasingEndEvent.Add(this, &FishUIManager::LockRelease);
    if (UIText* label = txtRequiredLevel.Get()) label->text = std::to_string(shown->RequiredLevel);
  }
}

void FishUIManager::Update() {
  Fish* shown = fish.Get();
  if (shown && shown->HasCatcher())
    if (UIImage* bar = progressBar.Get()) bar->fillAmount = shown->CatchProgress();
}

void FishUIManager::LateUpdate() {
  // Only the parts on show need the board turned: most fish show nothing most of the time.
  bool showing = isLockActive || (catchProgressContent && catchProgressContent->activeSelf()) ||
                 (lockdAnim && lockdAnim->isPlaying());
  // isLockActive is cleared just as the pop-down starts, so the isPlaying test keeps the board
  // turned until that animation ends.
  if (!showing) return;
  // Copies the camera's rotation instead of aiming at its position, so the board lies parallel to
  // the screen.
  if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().Rotation());
}

void FishUIManager::SetProgressShown(bool shown) {
  if (GameObject* content = catchProgressContent.Get()) content->SetActive(shown);
}

void FishUIManager::LockCheck() {
  Fish* shown = fish.Get();
  // A level equal to RequiredLevel is already enough. A sign that is still up is not popped up
  // again.
  if (!shown || CurrentLevel::Value >= shown->RequiredLevel || isLockActive) return;
  isLockActive = true;
  if (AnimationPlayer* player = lockdAnim.Get()) player->Play("LockPopUp");
}

void FishUIManager::LockRelease() {
  if (isLockActive) StartRoutine(LockPopDownLater());
}

// Lowers the sign 0.5 to 1.5 seconds after the chase ends. The flag stays set during the wait, so
// a new chase in that time does not replay the pop-up.
Routine FishUIManager::LockPopDownLater() {
  co_await Seconds(Random::Range(0.5f, 1.5f));
  isLockActive = false;
  if (AnimationPlayer* player = lockdAnim.Get()) player->Play("LockPopDown");
}
