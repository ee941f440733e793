#include "game/inventory/FoodLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "game/core/CurrentLevel.h"

using namespace engine;

void FoodLoader::Fields(FieldVisitor& v) {
  v.Field("foods", foods);
  v.Field("foodParnet", foodParnet);
}

void FoodLoader::LoadFood() {
  const int level = CurrentLevel::Value;
  if (level < 1 || level > static_cast<int>(foods.size()) || !foods[level - 1] || !foodParnet) {
    Log(name() + ": FoodLoader has no dish for level " + std::to_string(level));
    return;
  }
  Transform& parent = foodParnet->transform();
  spawned_.emplace_back(
      &Instantiate(*foods[level - 1], parent.Position(), quat(1, 0, 0, 0), &parent));
}

void FoodLoader::Removefoods() {
  for (const Ref<GameObject>& model : spawned_)
    if (model) world().Destroy(*model);
  spawned_.clear();
}
