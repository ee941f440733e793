/*
 * Instantiates catalogue templates for the chef stations and returns the StackData of each copy,
 * which is what piles and plates take.
 */
#include "game/kitchen/StationItems.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "game/catching/Fish.h"
#include "game/inventory/Foods.h"

using namespace engine;

namespace StationItems {

StackData* CaughtFish(const InventoryFishesAndFoodProvider& catalogue, std::string_view fishName,
                      vec3 position, const std::string& station) {
  const Template* caught = catalogue.GetCatchedFish(fishName);
  if (!caught) {
    Log(station + ": the catalogue has no caught " + std::string(fishName));
    return nullptr;
  }
  GameObject& copy = Instantiate(*caught, position, quat(1, 0, 0, 0));
  // The stack item is reached through the copy's Fish; without one the copy is destroyed, so that
  // no stray fish stays in the scene.
  const Fish* fish = copy.GetComponent<Fish>();
  StackData* item = fish ? fish->stackData.Get() : nullptr;
  if (!item) {
    Log(station + ": the caught " + std::string(fishName) + " is not a stack item");
    World::Current().Destroy(copy);
  }
  return item;
}

// Foods is optional here, but a template without StackData gives null, which the caller has to
// check.
StackData* Dish(const Template& dish, Transform& spawn) {
  GameObject& copy = Instantiate(dish, spawn.Position(), quat(1, 0, 0, 0), &spawn);
  if (auto* made = copy.GetComponent<Foods>()) made->SpawnFood();
  return copy.GetComponent<StackData>();
}

}  // namespace StationItems
