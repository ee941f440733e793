#include "game/customers/CustomersTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "game/customers/CustomerFoodUI.h"
#include "game/customers/CustomerLooks.h"
#include "game/customers/CustomerOutfit.h"
#include "game/customers/MoneyResourceUI.h"
#include "game/customers/MoneyStacker.h"
#include "game/customers/MoneyStackerManager.h"
#include "game/customers/Tip.h"

void RegisterCustomersTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<MoneyStacker>("MoneyStacker");
  TypeRegistry::RegisterComponent<MoneyStackerManager>("MoneyStackerManager");
  TypeRegistry::RegisterComponent<MoneyResourceUI>("MoneyResourceUI");
  TypeRegistry::RegisterComponent<Tip>("Tip");
  TypeRegistry::RegisterComponent<CustomerOutfit>("CustomerOutfit");
  TypeRegistry::RegisterComponent<CustomerFoodUI>("CustomerFoodUI")
      .Method("UpdateUIValue", &CustomerFoodUI::UpdateUIValue)
      .Method("StartHovering", &CustomerFoodUI::StartHovering)
      .Method("PlayAnimation", &CustomerFoodUI::PlayAnimation);
  RegisterCustomerLooks();
  // A bright two-step jingle as the pile is scooped up.
  engine::AudioLibrary::Add(engine::AudioClip::Chirp("CollectCash", 880, 1760, 0.22f, 0.3f));
}
