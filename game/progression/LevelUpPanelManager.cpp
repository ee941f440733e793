/*
 * Fills the level-up panel each time its object is enabled and plays the clips that carry it from
 * pop-up to closing. OnEnable starts the first clip and sets the contents; the other public
 * methods each do one later step when called from outside, so the order of those steps is not kept
 * here.
 */
#include "game/progression/LevelUpPanelManager.h"

#include <string>

#include "game/core/CurrentLevel.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"

using namespace engine;

void LevelUpPanelManager::Fields(FieldVisitor& v) {
  v.Field("inventoryFishesProvider", inventoryFishesProvider);
  v.Field("panel", panel);
  v.Field("txtLevelNumber", txtLevelNumber);
  v.Field("txtFishName", txtFishName);
  v.Field("fishIcon", fishIcon);
  v.Field("anim", anim);
  v.Field("foodLoader", foodLoader);
}

void LevelUpPanelManager::OnEnable() {
  if (anim) anim->Play("LevelUpPanelAnimation");
  ShowFish();
  // On reaching level 5 this shows 4, and UpdateLevelNumber later writes 5.
  ShowLevel(CurrentLevel::Value - 1);  // the old level: the clip turns it over
  if (foodLoader) foodLoader->LoadFood();
}

void LevelUpPanelManager::UpdateLevelNumber() { ShowLevel(CurrentLevel::Value); }

void LevelUpPanelManager::PanelPopedUp() {
  if (anim) anim->Play("GetButtonBounce");
}

void LevelUpPanelManager::ClosePanel() {
  if (anim) anim->Play("LevelUpAnimationClosing");
}

void LevelUpPanelManager::HidePanel() {
  if (foodLoader) foodLoader->Removefoods();
  if (panel) panel->Hide();
}

void LevelUpPanelManager::ShowLevel(int level) {
  if (txtLevelNumber) txtLevelNumber->text = std::to_string(level);
}

void LevelUpPanelManager::ShowFish() {
  const Template* fish = inventoryFishesProvider
                             ? inventoryFishesProvider->GetFishByLevel(CurrentLevel::Value)
                             : nullptr;
  // With no provider, or no fish for the level, this stays null and both icon and name are
  // cleared, so no earlier fish remains.
  const auto* shown = fish ? &inventoryFishesProvider->Describe(*fish) : nullptr;
  if (fishIcon) fishIcon->sprite = shown ? shown->icon : "";
  if (txtFishName) txtFishName->text = shown ? shown->name : "";
}
