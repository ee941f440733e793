/*
 * Sells two upgrades, backpack capacity and movement speed, and shows the level and the next cost
 * of each. The levels are not stored here but derived from the extra capacity and extra speed held
 * by the inventory and the player. An upgrade takes the money, adds the bonus and redraws both
 * rows. While the panel is enabled, each money change redraws them too.
 */
#include "game/progression/UpgradePanelUIManager.h"

#include "game/core/MoneyRecource.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/player/PlayerData.h"

using namespace engine;

void UpgradePanelUIManager::Fields(FieldVisitor& v) {
  v.Field("scriptableInventor", scriptableInventor);
  v.Field("txtBackpackCurrentLevel", txtBackpackCurrentLevel);
  v.Field("txtBackpackUpgradeCost", txtBackpackUpgradeCost);
  v.Field("backpackBtnImage", backpackBtnImage);
  v.Field("capacityPerUpgrade", capacityPerUpgrade);
  v.Field("backpackCostPerLevel", backpackCostPerLevel);
  v.Field("txtSpeedCurrentLevel", txtSpeedCurrentLevel);
  v.Field("txtSpeedUpgradeCost", txtSpeedUpgradeCost);
  v.Field("speedBtnImage", speedBtnImage);
  v.Field("speedPerUpgrade", speedPerUpgrade);
  v.Field("speedCostPerUpgrade", speedCostPerUpgrade);
  v.Field("avableBtnSprite", avableBtnSprite);
  v.Field("disableBtnSprite", disableBtnSprite);
}

Inventory* UpgradePanelUIManager::Backpack() const {
  // The backpack is looked up again on each call, so none has to exist when the panel is set up;
  // callers must handle null.
  return scriptableInventor ? scriptableInventor->ConnectedInventory.Get() : nullptr;
}

int UpgradePanelUIManager::backpackLevel() const {
  const Inventory* backpack = Backpack();
  // Counts units of extra capacity, not purchases: 3 extra is level 4, and no extra, or no
  // backpack, is level 1.
  return (backpack ? backpack->ExtraCapacity() : 0) + 1;
}

int UpgradePanelUIManager::speedLevel() const {
  const float extra = PlayerData::instance ? PlayerData::instance->ExtraMovementSpeed() : 0.f;
  // With 0.5 per upgrade, an extra speed of 1.0 gives 2 steps and so level 3. A zero step would
  // divide by zero and is shown as level 1.
  return (speedPerUpgrade != 0 ? static_cast<int>(extra / speedPerUpgrade) : 0) + 1;
}

bool UpgradePanelUIManager::enoughForBackPack() const {
  // Money equal to the cost is enough, which matches the button image chosen in ShowRow.
  return MoneyRecource::Value >= nextBackpackUpgradeCost();
}

bool UpgradePanelUIManager::enoughForSpeed() const {
  return MoneyRecource::Value >= nextSpeedUpgradeCost();
}

// Without a backpack or a player to upgrade, nothing is sold: the money stays.
void UpgradePanelUIManager::UpgradeCapacity() {
  Inventory* backpack = Backpack();
  if (!backpack || !enoughForBackPack()) return;
  MoneyRecource::Value -= nextBackpackUpgradeCost();
  backpack->AddExtraCapacity(capacityPerUpgrade);
  // The refresh comes after the capacity is added, so the level shown includes it; a redraw set
  // off by the money change could come too early for that.
  RefreshUI();
}

void UpgradePanelUIManager::UpgradeSpeed() {
  // The money is checked here on every call, so the purchase does not depend on the button's
  // image.
  if (!PlayerData::instance || !enoughForSpeed()) return;
  MoneyRecource::Value -= nextSpeedUpgradeCost();
  PlayerData::instance->AddExtraMoveSpeed(speedPerUpgrade);
  RefreshUI();
}

void UpgradePanelUIManager::RefreshUI() {
  ShowRow(txtBackpackCurrentLevel.Get(), txtBackpackUpgradeCost.Get(), backpackBtnImage.Get(),
          backpackLevel(), nextBackpackUpgradeCost());
  ShowRow(txtSpeedCurrentLevel.Get(), txtSpeedUpgradeCost.Get(), speedBtnImage.Get(), speedLevel(),
          nextSpeedUpgradeCost());
}

void UpgradePanelUIManager::ShowRow(UIText* level, UIText* cost, UIImage* button, int levelValue,
                                    int costValue) const {
  if (level) level->text = "LV : " + std::to_string(levelValue);
  if (cost) cost->text = std::to_string(costValue);
  // The image only shows whether the cost can be met: with a cost of 50, money 49 gives the
  // disabled sprite and 50 the available one.
  if (button)
    button->sprite = MoneyRecource::Value < costValue ? disableBtnSprite : avableBtnSprite;
}

void UpgradePanelUIManager::OnEnable() {
  MoneyRecource::RegisterChangeEvent(this, &UpgradePanelUIManager::OnMoneyChanged);
  // Money may have changed while the panel was disabled and not listening, so both rows are drawn
  // afresh.
  RefreshUI();
}

void UpgradePanelUIManager::OnDisable() {
  MoneyRecource::UnRegisterChangeEvent(this, &UpgradePanelUIManager::OnMoneyChanged);
}

void UpgradePanelUIManager::OnMoneyChanged(int /*money*/) { RefreshUI(); }
