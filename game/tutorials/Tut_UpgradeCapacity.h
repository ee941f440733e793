// Teaches upgrading: the arrow leads to the upgrade stand; when the upgrade panel opens, a
// pointing hand shows which button to press (the other offer and the close button are held
// back meanwhile), then points at the close button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/Inventory.h"
#include "game/tutorials/TutorialBase.h"

class Tut_UpgradeCapacity : public TutorialBase {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> upgradeAreaTrigger;  // only its position is used
  engine::Ref<engine::GameObject> helperHand;     // a pointing hand on the interface
  engine::Ref<engine::Button> clickableBtn, unclickableBtn, closeBtn;
  engine::Ref<Inventory> playerInventory;  // not read

  static constexpr float kStartDelay = 1.5f;
  static constexpr float kHandDelay = 0.8f;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

 private:
  void OnClick() { clicked_ = true; }
  // The hand rides on the button (a child of it), so it follows the panel's pop-up and any
  // screen shape.
  void MoveHandTo(engine::Button& button);
  engine::Routine WaitForClickOn(engine::Ref<engine::Button> button);

  bool clicked_ = false;
};
