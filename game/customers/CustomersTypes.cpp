/*
 * Fills the engine's registries with what the customer side of the game needs: component types
 * under text names, the customers' looks, and a sound. It keeps no state of its own and returns
 * nothing. A new component of this group needs both its include and a registration below.
 */
#include "game/customers/CustomersTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "game/customers/CashierManager.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerFoodUI.h"
#include "game/customers/CustomerLooks.h"
#include "game/customers/CustomerOutfit.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomerState_DoPaymentThenLeave.h"
#include "game/customers/CustomerState_EatAndTip.h"
#include "game/customers/CustomerState_EatFood.h"
#include "game/customers/CustomerState_GoToCashier.h"
#include "game/customers/CustomerState_GoToChair.h"
#include "game/customers/CustomerState_JustLeave.h"
#include "game/customers/CustomerState_WaitForPayment.h"
#include "game/customers/MoneyResourceUI.h"
#include "game/customers/MoneyStacker.h"
#include "game/customers/MoneyStackerManager.h"
#include "game/customers/Tip.h"

// The bases CustomerState and CustomerSeatedState are not registered here, only states built on
// them. Each name is a separate string that happens to spell its class: renaming a class in code
// leaves its registered name as it was, and the two can differ without a compile error.
void RegisterCustomersTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<CustomerSpawner>("CustomerSpawner");
  TypeRegistry::RegisterComponent<CustomerStateManager>("CustomerStateManager");
  // Has no include of its own: the type arrives through one of the headers above, so removing an
  // include that seems unneeded can break this line.
  TypeRegistry::RegisterComponent<SpeshialCustomerStateManager>("SpeshialCustomerStateManager");
  TypeRegistry::RegisterComponent<CustomerState_GoToChair>("CustomerState_GoToChair");
  TypeRegistry::RegisterComponent<CustomerState_EatFood>("CustomerState_EatFood");
  TypeRegistry::RegisterComponent<CustomerState_EatAndTip>("CustomerState_EatAndTip");
  TypeRegistry::RegisterComponent<CustomerState_GoToCashier>("CustomerState_GoToCashier");
  TypeRegistry::RegisterComponent<CustomerState_WaitForPayment>("CustomerState_WaitForPayment");
  TypeRegistry::RegisterComponent<CustomerState_DoPaymentThenLeave>(
      "CustomerState_DoPaymentThenLeave");
  TypeRegistry::RegisterComponent<CustomerState_JustLeave>("CustomerState_JustLeave");
  TypeRegistry::RegisterComponent<CashierWaitingQueue>("CashierWaitingQueue");
  TypeRegistry::RegisterComponent<CashierManager>("CashierManager");
  TypeRegistry::RegisterComponent<MoneyStacker>("MoneyStacker");
  TypeRegistry::RegisterComponent<MoneyStackerManager>("MoneyStackerManager");
  TypeRegistry::RegisterComponent<MoneyResourceUI>("MoneyResourceUI");
  TypeRegistry::RegisterComponent<Tip>("Tip");
  TypeRegistry::RegisterComponent<CustomerOutfit>("CustomerOutfit");
  // The one type here that also registers methods by name. The strings are not tied to the
  // functions, so a renamed method keeps its old registered name until the string is changed too.
  TypeRegistry::RegisterComponent<CustomerFoodUI>("CustomerFoodUI")
      .Method("UpdateUIValue", &CustomerFoodUI::UpdateUIValue)
      .Method("StartHovering", &CustomerFoodUI::StartHovering)
      .Method("PlayAnimation", &CustomerFoodUI::PlayAnimation);
  RegisterCustomerLooks();
  // A bright two-step jingle as the pile is scooped up.
  engine::AudioLibrary::Add(engine::AudioClip::Chirp("CollectCash", 880, 1760, 0.22f, 0.3f));
}
