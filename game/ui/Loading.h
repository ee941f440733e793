// The loading screen: loads the level scene in the background while its animation plays, and
// lets the level replace it once 3 s of game time have passed (or when its loading ends, if
// later).
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"

class Loading : public engine::Component {
 public:
  engine::Ref<engine::AnimationPlayer> loadingAnim;  // plays its default clip

  void Fields(engine::FieldVisitor& v) { v.Field("loadingAnim", loadingAnim); }

 protected:
  void Start() override { StartRoutine(LoadLevel()); }

 private:
  engine::Routine LoadLevel();
};
