/*
 * Keeps a collector's board in step with its crate, its trigger zone and its upgrades. Start
 * subscribes to the zone and the crate, and from then on their events drive the clips: the zone's
 * move the menu, the crate's move the sign. The labels are not tied to events; they change only
 * when RefreshUI runs, at start and after a button click.
 */
#include "game/catching/AutoFishCollectorUI.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "game/catching/AutoFishCollectorUpgrades.h"
#include "game/core/Tags.h"
#include "game/inventory/StackPivot.h"

using namespace engine;

namespace {

void Show(const Ref<UIText>& label, int now, int next) {
  if (!label) return;
  char words[32];
  std::snprintf(words, sizeof words, "%d     %d", now, next);
  label->text = words;
}

void Show(const Ref<UIText>& label, int value) {
  if (label) label->text = std::to_string(value);
}

void PlayOn(const Ref<AnimationPlayer>& player, const char* clip) {
  if (player) player->Play(clip);
}

}  // namespace

void AutoFishCollectorUI::Fields(FieldVisitor& v) {
  v.Field("stackPivot", stackPivot);
  v.Field("upgradeMenuAnimation", upgradeMenuAnimation);
  v.Field("maxedAnim", maxedAnim);
  v.Field("upgrades", upgrades);
  v.Field("trigger", trigger);
  v.Field("txtCapactiyUpgradeValue", txtCapactiyUpgradeValue);
  v.Field("txtCapacityUpgradeCost", txtCapacityUpgradeCost);
  v.Field("txtTimeUpgradeValue", txtTimeUpgradeValue);
  v.Field("txtTimeUpgradeCost", txtTimeUpgradeCost);
}

void AutoFishCollectorUI::Start() {
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Add(this, &AutoFishCollectorUI::OnEnterTrigger);
    zone->OnExitTriggerEvent.Add(this, &AutoFishCollectorUI::OnExitTrigger);
  }
  if (StackPivot* crate = stackPivot.Get()) {
    crate->ItemAddedEvent.Add(this, &AutoFishCollectorUI::OnAddItem);
    crate->ItemRemovedEvent.Add(this, &AutoFishCollectorUI::OnAddItem);
  }
  RefreshUI();
  // The board is turned once, to look the same way as the camera; it does not follow later camera
  // turns.
  if (const Camera* camera = Camera::main()) transform().SetForward(camera->transform().Forward());
}

// Mirrors the four subscriptions of Start, so one added there needs its removal here.
void AutoFishCollectorUI::OnDestroy() {
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Remove(this, &AutoFishCollectorUI::OnEnterTrigger);
    zone->OnExitTriggerEvent.Remove(this, &AutoFishCollectorUI::OnExitTrigger);
  }
  if (StackPivot* crate = stackPivot.Get()) {
    crate->ItemAddedEvent.Remove(this, &AutoFishCollectorUI::OnAddItem);
    crate->ItemRemovedEvent.Remove(this, &AutoFishCollectorUI::OnAddItem);
  }
}

void AutoFishCollectorUI::RefreshUI() {
  const AutoFishCollectorUpgrades* shop = upgrades.Get();
  if (!shop) return;
  Show(txtCapactiyUpgradeValue, shop->currentCapacity(),
       shop->currentCapacity() + shop->capacityPerUpgrade);
  Show(txtCapacityUpgradeCost, shop->CapacityUpgradeCost());
  // The second number stops at 1: with a step of 1, a catch time of 2 reads "2     1", and a time
  // of 1 reads "1     1".
  Show(txtTimeUpgradeValue, shop->currentTime(), shop->TimeAfterUpgrade());
  Show(txtTimeUpgradeCost, shop->TimeUpgradeCost());
}

bool AutoFishCollectorUI::CrateHasRoom() const {
  int space = 0;
  // A missing crate counts as having no room, so the menu then stays down.
  return stackPivot && stackPivot->HasSpace(space);
}

// Serves both additions and removals. isMaxed remembers which way the sign last went, so a clip
// plays only when the crate changes between full and not full.
void AutoFishCollectorUI::OnAddItem() {
  const bool room = CrateHasRoom();
  if (!room && !isMaxed) {
    isMaxed = true;
    PlayOn(maxedAnim, "MaxedPopUp");
  } else if (room && isMaxed) {
    isMaxed = false;
    PlayOn(maxedAnim, "MaxPopDown");
  }
}

void AutoFishCollectorUI::OnEnterTrigger(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player) || isMenuActive) return;
  if (CrateHasRoom()) {
    PlayOn(upgradeMenuAnimation, "UpgradeMenuPopUp");
    menuShown_ = true;
  }
  // Set even when the full crate kept the menu down: it records that the player is in the zone,
  // while menuShown_ records the menu itself. Room that appears while the player stands there does
  // not open the menu; that takes a new entry.
  isMenuActive = true;
}

void AutoFishCollectorUI::OnExitTrigger(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player) || !isMenuActive) return;
  // Asks what was shown, not whether there is room now, since the crate may have filled since the
  // player came in.
  if (menuShown_) {
    PlayOn(upgradeMenuAnimation, "UpgradeMenuPopDown");
    menuShown_ = false;
  }
  isMenuActive = false;
}

// Buys nothing itself: called before the upgrade, it would show the old values.
void AutoFishCollectorUI::CapatcityUpgradeClicked() {
  PlayOn(upgradeMenuAnimation, "CapacityUpgradeClicked");
  RefreshUI();
}

void AutoFishCollectorUI::TimeUpgradeClicked() {
  PlayOn(upgradeMenuAnimation, "TimeUpgradeClicked");
  RefreshUI();
}
