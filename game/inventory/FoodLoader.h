// Shows the dish of the player's current level as a model (the level-up panel's): entry
// CurrentLevel - 1 of `foods`, copied under `foodParnet`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class FoodLoader : public engine::Component {
 public:
  // Editor-set.
  std::vector<const engine::Template*> foods;  // one model per level
  engine::Ref<engine::GameObject> foodParnet;  // where the model is shown, and its parent

  void Fields(engine::FieldVisitor& v);

  // Adds the model of the current level (nothing for a level without one).
  void LoadFood();
  // Destroys every model shown.
  void Removefoods();

  const std::vector<engine::Ref<engine::GameObject>>& spawnedFoods() const { return spawned_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> spawned_;
};
