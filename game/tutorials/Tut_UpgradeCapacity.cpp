/*
 * Leads the player to the upgrade panel and then through two clicks in it. The panel's active
 * state is polled, so whatever opens it moves the step on. WaitForClickOn serves both clicks,
 * moving the hand and listening to one button at a time.
 */
#include "game/tutorials/Tut_UpgradeCapacity.h"

#include "engine/core/Transform.h"
#include "game/ui/UpgradePanel.h"

using namespace engine;

void Tut_UpgradeCapacity::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("upgradeAreaTrigger", upgradeAreaTrigger);
  v.Field("helperHand", helperHand);
  v.Field("clickableBtn", clickableBtn);
  v.Field("unclickableBtn", unclickableBtn);
  v.Field("closeBtn", closeBtn);
  v.Field("playerInventory", playerInventory);
}

void Tut_UpgradeCapacity::MoveHandTo(Button& button) {
  if (!helperHand) return;
  helperHand->SetActive(true);
  helperHand->transform().SetParent(&button.transform(), false);
}

Routine Tut_UpgradeCapacity::WaitForClickOn(Ref<Button> button) {
  if (!button) co_return;
  MoveHandTo(*button);
  // One flag serves both buttons; left set from the first click, it would end the second wait at
  // once.
  clicked_ = false;
  button->onClick.Add(this, &Tut_UpgradeCapacity::OnClick);
  while (!clicked_ && button) co_await EndOfFrame();
  if (button) button->onClick.Remove(this, &Tut_UpgradeCapacity::OnClick);
}

Routine Tut_UpgradeCapacity::TutorialProcess() {
  co_await Seconds(kStartDelay);
  if (upgradeAreaTrigger) PointArrow(&upgradeAreaTrigger->gameObject());
  ShowArrow();
  while (!UpgradePanel::Instance || !UpgradePanel::Instance->IsActive()) co_await EndOfFrame();
  HideArrow();
  if (unclickableBtn) unclickableBtn->SetEnabled(false);
  if (closeBtn) closeBtn->gameObject().SetActive(false);
  co_await Seconds(kHandDelay);
  co_await WaitForClickOn(clickableBtn);
  if (unclickableBtn) unclickableBtn->SetEnabled(true);
  // Must be active again before the next wait, which needs a click on this button.
  if (closeBtn) closeBtn->gameObject().SetActive(true);
  co_await WaitForClickOn(closeBtn);
  if (helperHand) helperHand->SetActive(false);
}
