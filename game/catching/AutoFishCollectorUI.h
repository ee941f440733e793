// A collector's upgrade menu, a board in the world: it pops up when the player walks in while
// the crate has room, and down when the player leaves; a "maxed" sign pops up once when the
// crate fills and down once when it has room again. The menu pops down as the player leaves
// whenever it is up, full crate or not, so that it never stays open with nobody there. Its two
// buttons each call their upgrade and then their click operation, which plays the button's clip and
// shows the new values.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIText.h"
#include "game/core/SimpleTrigger.h"

class AutoFishCollectorUpgrades;
class StackPivot;

class AutoFishCollectorUI : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<StackPivot> stackPivot;  // the crate
  engine::Ref<engine::AnimationPlayer> upgradeMenuAnimation;
  engine::Ref<engine::AnimationPlayer> maxedAnim;
  engine::Ref<AutoFishCollectorUpgrades> upgrades;
  engine::Ref<SimpleTrigger> trigger;
  engine::Ref<engine::UIText> txtCapactiyUpgradeValue;  // "now     next"
  engine::Ref<engine::UIText> txtCapacityUpgradeCost;
  engine::Ref<engine::UIText> txtTimeUpgradeValue;
  engine::Ref<engine::UIText> txtTimeUpgradeCost;

  bool isMaxed = false;
  bool isMenuActive = false;

  void Fields(engine::FieldVisitor& v);

  void CapatcityUpgradeClicked();
  void TimeUpgradeClicked();
  void RefreshUI();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAddItem();
  void OnEnterTrigger(engine::Collider& other);
  void OnExitTrigger(engine::Collider& other);
  bool CrateHasRoom() const;

  bool menuShown_ = false;  // the menu popped up and has not popped down since
};
