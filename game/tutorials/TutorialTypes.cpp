/*
 * Enters the tutorial runner and its eight step components in the engine's type registry, each
 * under a string equal to its class name.
 */
#include "game/tutorials/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/tutorials/Tut_CheckOutCustomers.h"
#include "game/tutorials/Tut_CollectFish.h"
#include "game/tutorials/Tut_CollectMoney.h"
#include "game/tutorials/Tut_DeliverFishes.h"
#include "game/tutorials/Tut_DeliverRareFish.h"
#include "game/tutorials/Tut_SpawnCustomer.h"
#include "game/tutorials/Tut_UnlockChef.h"
#include "game/tutorials/Tut_UpgradeCapacity.h"
#include "game/tutorials/TutorialManager.h"

// The order of these calls does not set the order of play, which TutorialManager takes from the
// hierarchy. A step class added later needs its include above and a line here to be registered.
void RegisterTutorialTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<TutorialManager>("TutorialManager");
  TypeRegistry::RegisterComponent<Tut_CollectFish>("Tut_CollectFish");
  TypeRegistry::RegisterComponent<Tut_DeliverFishes>("Tut_DeliverFishes");
  TypeRegistry::RegisterComponent<Tut_SpawnCustomer>("Tut_SpawnCustomer");
  TypeRegistry::RegisterComponent<Tut_CheckOutCustomers>("Tut_CheckOutCustomers");
  TypeRegistry::RegisterComponent<Tut_CollectMoney>("Tut_CollectMoney");
  TypeRegistry::RegisterComponent<Tut_UnlockChef>("Tut_UnlockChef");
  TypeRegistry::RegisterComponent<Tut_UpgradeCapacity>("Tut_UpgradeCapacity");
  TypeRegistry::RegisterComponent<Tut_DeliverRareFish>("Tut_DeliverRareFish");
}
