// The upgrade panel's contents: a bigger backpack and a faster walk, each with its level, its
// price and a buy button that shows whether the money covers it. The price of the next upgrade
// is a fixed amount times the next level. Both levels come from what the backpack's storage and
// the player's movement store, so nothing is stored here. It follows the money while the panel
// is shown.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

class Inventory;
class ScriptableInventory;

class UpgradePanelUIManager : public engine::Component {
 public:
  // Editor-set.
  ScriptableInventory* scriptableInventor = nullptr;  // the backpack
  engine::Ref<engine::UIText> txtBackpackCurrentLevel;
  engine::Ref<engine::UIText> txtBackpackUpgradeCost;
  engine::Ref<engine::UIImage> backpackBtnImage;
  int capacityPerUpgrade = 1;
  int backpackCostPerLevel = 100;
  engine::Ref<engine::UIText> txtSpeedCurrentLevel;
  engine::Ref<engine::UIText> txtSpeedUpgradeCost;
  engine::Ref<engine::UIImage> speedBtnImage;
  float speedPerUpgrade = 0.5f;
  int speedCostPerUpgrade = 50;
  std::string avableBtnSprite;   // the button when the money covers the price
  std::string disableBtnSprite;  // and when it does not

  void Fields(engine::FieldVisitor& v);

  // The backpack's extra capacity + 1 (not divided by capacityPerUpgrade).
  int backpackLevel() const;
  int nextBackpackUpgradeCost() const { return backpackCostPerLevel * backpackLevel(); }
  // The extra speed over speedPerUpgrade, truncated, + 1.
  int speedLevel() const;
  int nextSpeedUpgradeCost() const { return speedCostPerUpgrade * speedLevel(); }
  bool enoughForBackPack() const;
  bool enoughForSpeed() const;

  // Bound to the buy buttons: each buys one upgrade if the money covers it.
  void UpgradeCapacity();
  void UpgradeSpeed();
  void RefreshUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Inventory* Backpack() const;
  void OnMoneyChanged(int money);
  void ShowRow(engine::UIText* level, engine::UIText* cost, engine::UIImage* button, int levelValue,
               int costValue) const;
};
