/*
 * Switches the blockers off at once when enabled, then turns the leaves along an overshooting
 * curve during swingTime.
 */
#include "game/progression/GateOpener.h"

#include <algorithm>

#include "engine/anim/Curve.h"
#include "game/core/Tween.h"

using namespace engine;

void GateOpener::Fields(FieldVisitor& v) {
  v.Field("leaves", leaves);
  v.Field("openYaws", openYaws);
  v.Field("blockers", blockers);
  v.Field("swingTime", swingTime);
}

void GateOpener::OnEnable() {
  for (Ref<GameObject>& blocker : blockers)
    if (blocker) blocker->SetActive(false);
  StartRoutine(Swing());
}

Routine GateOpener::Swing() {
  // Leaves and yaws pair up by index: with 3 leaves and 2 yaws the third leaf stays still.
  const size_t count = std::min(leaves.size(), openYaws.size());
  const Curve swing = Curve::Overshoot(0, 0, 1, 1);
  // Capturing by reference works because the coroutine's frame keeps these locals alive across the
  // await. A yaw of 90 at a share of 0.5 gives 45 degrees.
  co_await Tween(swingTime, [&](float t) {
    const float share = swing.Evaluate(t);
    for (size_t i = 0; i < count; ++i)
      if (GameObject* leaf = leaves[i].Get())
        leaf->transform().SetLocalEulerAngles(vec3(0, openYaws[i] * share, 0));
  });
}
