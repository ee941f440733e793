/*
 * Ties the kitchen's component classes and their callable methods to text names in the type
 * registry, then has the cook's and the dishes' looks registered, so one call sets up all the
 * kitchen's names.
 */
#include "game/kitchen/KitchenTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/ChefEventsManager.h"
#include "game/kitchen/ChefLooks.h"
#include "game/kitchen/DishLooks.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailChiar.h"
#include "game/kitchen/RailManager.h"
#include "game/kitchen/SpeshialChef.h"

void RegisterKitchenTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Chef>("Chef")
      .Method("OnFoodReady", &Chef::OnFoodReady)
      .Method("OnServeFood", &Chef::OnServeFood);
  TypeRegistry::RegisterComponent<SpeshialChef>("SpeshialChef")
      .Method("OnFoodReady", &SpeshialChef::OnFoodReady)
      .Method("OnServeFood", &SpeshialChef::OnServeFood)
      .Method("DoNext", &SpeshialChef::DoNext);
  // The texts repeat the methods' own odd spellings. The model's clips call these by name, so a
  // text changed here must change in the clips too, though the compiler will not notice a
  // mismatch.
  TypeRegistry::RegisterComponent<ChefEventsManager>("ChefEventsManager")
      .Method("GoFornNext", &ChefEventsManager::GoFornNext)
      .Method("OnPickpPan", &ChefEventsManager::OnPickpPan)
      .Method("OnServingDone", &ChefEventsManager::OnServingDone)
      .Method("OnFoodReady", &ChefEventsManager::OnFoodReady)
      .Method("OnServeFood", &ChefEventsManager::OnServeFood);
  TypeRegistry::RegisterComponent<RailManager>("RailManager").Method("Load", &RailManager::Load);
  TypeRegistry::RegisterComponent<Plate>("Plate").Method("OnEatingDone", &Plate::OnEatingDone);
  TypeRegistry::RegisterComponent<RailChiar>("RailChiar");
  RegisterChefLooks();
  RegisterDishLooks();
}
