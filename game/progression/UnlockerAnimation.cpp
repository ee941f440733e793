/*
 * Animates a pay pad's ring, content and progress bar on request from the pad. StartAnimation and
 * StopAnimation each launch two tweens that run side by side, one for the ring and one for the
 * content. UpdateProgressBar has no clock of its own: the bar and the ring's turning advance only
 * when the pad calls it.
 */
#include "game/progression/UnlockerAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Tween.h"
#include "game/progression/StationUnlocker.h"

using namespace engine;

namespace {

constexpr float kBarRate = 5;  // the bar closes this share of its gap per second

}  // namespace

void UnlockerAnimation::Fields(FieldVisitor& v) {
  v.Field("outlineChangesCurve", outlineChangesCurve);
  v.Field("contentChangesCurve", contentChangesCurve);
  v.Field("chefUnlocker", chefUnlocker);
  v.Field("outlineRing", outlineRing);
  v.Field("contentObjects", contentObjects);
  v.Field("targetRotation", targetRotation);
  v.Field("outlineMaxSize", outlineMaxSize);
  v.Field("outlineMinSize", outlineMinSize);
  v.Field("contentMaxSize", contentMaxSize);
  v.Field("contentMinSize", contentMinSize);
  v.Field("rotationSpeed", rotationSpeed);
  v.Field("unlockerProgress", unlockerProgress);
  v.Field("duration", duration);
  v.Field("progressLerpSpeed", progressLerpSpeed);
}

float UnlockerAnimation::PaidShare() const {
  // Turns the share still to pay into the share paid: 0.25 left gives 0.75. With no pad the bar
  // stays empty.
  return chefUnlocker ? 1 - chefUnlocker->unlockedProgress() : 0.f;
}

void UnlockerAnimation::Start() {
  // Sets the bar straight to the stored progress, so a half-paid pad does not fill up from zero.
  if (UIImage* bar = unlockerProgress.Get()) bar->fillAmount = PaidShare();
}

void UnlockerAnimation::UpdateProgressBar() {
  // A 0.02 s frame closes a tenth of the gap, so a bar at 0 with 0.5 paid moves to 0.05. The clamp
  // stops frames longer than 0.2 s from overshooting the target.
  if (UIImage* bar = unlockerProgress.Get())
    bar->fillAmount += (PaidShare() - bar->fillAmount) *
                       std::clamp(Time::unscaledDeltaTime() * kBarRate, 0.f, 1.f);
  if (GameObject* ring = outlineRing.Get()) ring->transform().Rotate(rotationSpeed);
}

// A new grow or shrink does not stop one still running: the later one's steps win.
void UnlockerAnimation::StartAnimation() {
  StartRoutine(RescaleOutlinrRing(outlineMaxSize, targetRotation));
  StartRoutine(RescaleContent(contentMaxSize));
}

void UnlockerAnimation::StopAnimation() {
  // This quaternion is the identity, so the ring turns back to no rotation while it shrinks.
  StartRoutine(RescaleOutlinrRing(outlineMinSize, quat(1, 0, 0, 0)));
  StartRoutine(RescaleContent(contentMinSize));
}

Routine UnlockerAnimation::RescaleOutlinrRing(vec3 targetScale, quat rotation) {
  Ref<GameObject> ring = outlineRing;
  if (!ring) co_return;
  // Starting from the present scale and rotation lets a player leave halfway through the growth
  // without the ring jumping.
  const vec3 fromScale = ring->transform().LocalScale();
  const quat fromRotation = ring->transform().Rotation();
  co_await Tween(duration, [&](float t) {
    // The ring may be gone before the tween ends, so the reference is tested at each step.
    if (!ring) return;
    const float eased = std::clamp(outlineChangesCurve.Evaluate(t), 0.f, 1.f);
    ring->transform().SetLocalScale(glm::mix(fromScale, targetScale, eased));
    // Sets the whole rotation, so turns added by UpdateProgressBar during the tween are
    // overwritten.
    ring->transform().SetRotation(Nlerp(fromRotation, rotation, eased));
  });
}

Routine UnlockerAnimation::RescaleContent(vec3 targetScale) {
  Ref<GameObject> content = contentObjects;
  if (!content) co_return;
  const vec3 from = content->transform().LocalScale();
  co_await Tween(duration, [&](float t) {
    if (content)
      content->transform().SetLocalScale(
          glm::mix(from, targetScale, std::clamp(contentChangesCurve.Evaluate(t), 0.f, 1.f)));
  });
}
