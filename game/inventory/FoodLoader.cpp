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
  // At the parent's own origin, set locally: the panel opens from nothing, and a world point
  // under a parent scaled to zero has no local place (it came out as not-a-number).
  Transform& parent = foodParnet->transform();
  GameObject& model = Instantiate(*foods[level - 1], &parent);
  model.transform().SetLocalPosition(vec3(0));
  model.transform().SetRotation(quat(1, 0, 0, 0));
  spawned_.emplace_back(&model);
}

void FoodLoader::Removefoods() {
  for (const Ref<GameObject>& model : spawned_)
    if (model) world().Destroy(*model);
  spawned_.clear();
}
