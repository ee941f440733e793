// The upgrade panel: one lives at a time. The upgrade stand opens it; it closes with its
// closing clip ("UpgradePanelClosing" on hideAnim), then hides 0.75 s later.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/GameUIPanelSingletone.h"

class UpgradePanel : public GameUIPanelSingletone<UpgradePanel> {
 public:
  engine::Ref<engine::AnimationPlayer> hideAnim;  // editor-set

  void Fields(engine::FieldVisitor& v);

  // On the live panel: plays the closing clip, then HidePanel. Each call runs its own closing,
  // so a second tap on the close button does not put off the first one's.
  static void HideWithAnim();

 protected:
  void OnShow() override {}
  void OnHide() override {}

 private:
  engine::Routine Closing();
};
