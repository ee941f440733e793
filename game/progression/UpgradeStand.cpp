/*
 * Counts a time up while the player is in the trigger's zone and back down once they have left.
 * The two trigger handlers each stop the running routine and start the opposite one, which picks
 * up from currnetDuration. That field and the bar are all the two routines share.
 */
#include "game/progression/UpgradeStand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"
#include "game/ui/UpgradePanel.h"

using namespace engine;

namespace {

// One step a frame in the routine phase, as the stand's timer has always counted.
constexpr TweenPace kEachFrame{.wait = TweenWait::NextFrame};

}  // namespace

void UpgradeStand::Fields(FieldVisitor& v) {
  v.Field("waitduration", waitduration);
  v.Field("trigger", trigger);
  v.Field("progressBar", progressBar);
}

void UpgradeStand::Start() {
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Add(this, &UpgradeStand::OnEnter);
    zone->OnExitTriggerEvent.Add(this, &UpgradeStand::OnExit);
  }
}

void UpgradeStand::OnEnter(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  StopAllRoutines();
  StartRoutine(startTimerAsync());
}

void UpgradeStand::OnExit(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  StopAllRoutines();
  StartRoutine(ResetTimerAsync());
}

void UpgradeStand::SetTime(float t) {
  if (UIImage* bar = progressBar.Get()) bar->fillAmount = waitduration > 0 ? t / waitduration : 0;
  currnetDuration = std::max(t, 0.f);
}

Routine UpgradeStand::startTimerAsync() {
  const float from = currnetDuration;
  if (from < waitduration) {
    const float left = waitduration - from;
    // The last step writes waitduration itself rather than a rounded sum, because ResetTimerAsync
    // compares against it. With waitduration 1 and 0.4 already stood, left is 0.6 and a share of
    // 0.5 sets 0.7.
    co_await Tween(
        left, [&](float share) { SetTime(share < 1 ? from + left * share : waitduration); },
        kEachFrame);
  }
  // currnetDuration stays full here, which tells ResetTimerAsync that the panel has opened.
  if (UIImage* bar = progressBar.Get()) bar->fillAmount = 0;
  UpgradePanel::ShowPanel();
}

Routine UpgradeStand::ResetTimerAsync() {
  const float from = currnetDuration;
  if (from >= waitduration) {
    currnetDuration = 0;
    co_return;
  }
  co_await Tween(
      from, [&](float share) { SetTime(share < 1 ? from * (1 - share) : 0); }, kEachFrame);
}
