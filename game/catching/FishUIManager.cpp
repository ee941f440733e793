#include "game/catching/FishUIManager.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/FishBoardLayout.h"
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
  boardHeight_ = transform().LocalPosition().y;
  if (Fish* shown = fish.Get()) {
    shown->CatchingStartedEvent.Add(this, &FishUIManager::ShowProgress);
    shown->CatchingCanceledEvent.Add(this, &FishUIManager::HideProgress);
    shown->CatchingCompletedEvent.Add(this, &FishUIManager::HideProgress);
    shown->ChasingStartEvent.Add(this, &FishUIManager::LockCheck);
    shown->ChasingEndEvent.Add(this, &FishUIManager::LockRelease);
    if (UIText* label = txtRequiredLevel.Get()) label->text = std::to_string(shown->RequiredLevel);
  }
}

// Most fish show nothing most of the time: the hooks rest until a catch starts (the bar) or a
// part of the board comes up (a catch, or the lock sign), each of which wakes them.
void FishUIManager::Update() {
  Fish* shown = fish.Get();
  if (!shown || !shown->HasCatcher()) return SetUpdateIdle(true);
  if (UIImage* bar = progressBar.Get()) bar->fillAmount = shown->CatchProgress();
}

void FishUIManager::LateUpdate() {
  if (!Showing()) return SetLateUpdateIdle(true);
  Arrange();
}

bool FishUIManager::Showing() const {
  return isLockActive || (catchProgressContent && catchProgressContent->activeSelf()) ||
         (lockdAnim && lockdAnim->isPlaying());
}

// Only the parts on show need the board turned and placed. A part that comes up after this
// frame's LateUpdate (a catch started at the frame's end) is arranged at once.
void FishUIManager::Arrange() {
  if (!Showing()) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  transform().SetRotation(camera->transform().Rotation());
  Place(*camera);
}

namespace {
// A widget's rectangle round its canvas's middle (the boards' parts sit on centred anchors).
Rect Around(const GameObject* part) {
  const RectTransform* r = part ? part->GetComponent<RectTransform>() : nullptr;
  if (!r) return {};
  return {r->anchoredPosition - r->sizeDelta * 0.5f, r->anchoredPosition + r->sizeDelta * 0.5f};
}
Rect Union(const Rect& a, const Rect& b) {
  if (a.size().x <= 0) return b;
  if (b.size().x <= 0) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}
}  // namespace

Rect FishUIManager::ShownPart() const {
  Rect shown;
  if (catchProgressContent && catchProgressContent->activeSelf())
    shown = Around(catchProgressContent.Get());
  if (isLockActive || (lockdAnim && lockdAnim->isPlaying()))
    shown = Union(shown, Around(&lockdAnim->gameObject()));
  return shown;
}

void FishUIManager::Place(const Camera& camera) {
  const Transform* over = transform().Parent();
  if (!over) return;
  const vec3 above = over->Position() + kUp * boardHeight_;
  const Transform& eye = camera.transform();
  const vec3 middle = camera.WorldToScreenPoint(above);
  const float pixelsPerMetre = camera.WorldToScreenPoint(above + eye.Right()).x - middle.x;
  if (middle.z <= 0 || !(pixelsPerMetre > 0)) {
    transform().SetPosition(above);
    return;
  }
  const Rect part = ShownPart();
  const float toPixels = transform().LossyScale().x * pixelsPerMetre;
  const Rect wanted{vec2(middle) + part.min * toPixels, vec2(middle) + part.max * toPixels};
  const vec2 move = FishBoardLayout::Place(camera, this, wanted) / pixelsPerMetre;
  transform().SetPosition(above + eye.Right() * move.x + eye.Up() * move.y);
}

void FishUIManager::SetProgressShown(bool shown) {
  if (GameObject* content = catchProgressContent.Get()) content->SetActive(shown);
  if (!shown) return;
  SetUpdateIdle(false);
  SetLateUpdateIdle(false);
  Arrange();
}

void FishUIManager::LockCheck() {
  Fish* shown = fish.Get();
  if (!shown || CurrentLevel::Value >= shown->RequiredLevel || isLockActive) return;
  isLockActive = true;
  SetLateUpdateIdle(false);
  if (AnimationPlayer* player = lockdAnim.Get()) player->Play("LockPopUp");
  Arrange();
}

void FishUIManager::LockRelease() {
  if (isLockActive) StartRoutine(LockPopDownLater());
}

Routine FishUIManager::LockPopDownLater() {
  co_await Seconds(Random::Range(0.5f, 1.5f));
  isLockActive = false;
  if (AnimationPlayer* player = lockdAnim.Get()) player->Play("LockPopDown");
  SetLateUpdateIdle(false);  // arranged while it pops down
}
