/*
 * Closes the live panel in a routine: clip, wait, hide. Without hideAnim the wait still runs
 * before hiding.
 */
#include "game/ui/UpgradePanel.h"

void UpgradePanel::Fields(engine::FieldVisitor& v) {
  GameUIPanel::Fields(v);
  v.Field("hideAnim", hideAnim);
}

void UpgradePanel::HideWithAnim() {
  if (Instance) Instance->StartRoutine(Instance->Closing());
}

engine::Routine UpgradePanel::Closing() {
  if (hideAnim) hideAnim->Play("UpgradePanelClosing");
  co_await engine::Seconds(0.75f);
  HidePanel();
}
