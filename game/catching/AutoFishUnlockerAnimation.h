// The ring and bar of a collector's pad: those of any pad, except that the bar keeps the fill
// the scene gives it until the player first stands on the pad, and the grown ring's turn has
// no default (the scene sets it).
#pragma once

#include "game/progression/UnlockerAnimation.h"

class AutoFishUnlockerAnimation : public UnlockerAnimation {
 public:
  AutoFishUnlockerAnimation() { targetRotation = engine::quat(1, 0, 0, 0); }

 protected:
  void Start() override {}
};
