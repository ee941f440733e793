// The small sign that pops up with the level a thing needs: by a locked door, the flamingo
// station, a special chef.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIText.h"

class LevelLock : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<engine::AnimationPlayer> anim;  // plays "LockPopUp" and "LockPopDown"
  engine::Ref<engine::UIText> txtLevel;

  bool isActive = false;  // the sign is up

  void Fields(engine::FieldVisitor& v);

  void SetUnlockLevel(int value);
  // Each plays its clip only when the sign changes: a second Show without a Hide plays nothing.
  void Show();
  void Hide();
};
