// The level-up panel's contents: the level number turning over from the old level to the new,
// and what the new level brings (its fish and its dish). It acts when the panel's content is
// enabled (the panel shows it on every level change); the panel's clips call the rest: the number
// turns over during the pop-up, the button bounces once it is up, and the closing clip hides the
// panel at its end.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/inventory/FoodLoader.h"
#include "game/ui/LevelUpPanel.h"

class InventoryFishesAndFoodProvider;

class LevelUpPanelManager : public engine::Component {
 public:
  // Editor-set.
  InventoryFishesAndFoodProvider* inventoryFishesProvider = nullptr;  // the fish of each level
  engine::Ref<LevelUpPanel> panel;
  engine::Ref<engine::UIText> txtLevelNumber;
  engine::Ref<engine::UIText> txtFishName;
  engine::Ref<engine::UIImage> fishIcon;
  engine::Ref<engine::AnimationPlayer> anim;  // the panel's clips, on this object
  engine::Ref<FoodLoader> foodLoader;         // shows the level's dish

  void Fields(engine::FieldVisitor& v);

  // Called by the panel's clips and its close button.
  void UpdateLevelNumber();
  void PanelPopedUp();
  void ClosePanel();
  void HidePanel();

 protected:
  void OnEnable() override;

 private:
  void ShowLevel(int level);
  // The fish the current level brings; nothing for a level beyond the catalogue.
  void ShowFish();
};
