// The cashier queue's stored text as a damaged or doctored save holds it: the input is the text
// under "CustomerSpawner", which a queue of three places restores from, with the shipped
// customer and the shipped catalogue of dishes.
//
// The promises: a text that does not read restores nobody and is kept, as it was, under
// "CustomerSpawner.unreadable", with one line that says so; one that reads brings back one
// waiting customer per record, front first, with its bill, and with its dish exactly when it
// had one the catalogue knows; and what the queue then saves reads back as those customers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/core/StoreKeys.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomersData.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

namespace {

struct Content {
  Content() {
    RegisterEngineTypes();
    RegisterGameTypes();
    Assets::SetFolder(SHORELINE_ASSET_DIR);
  }
};

// A queue of three places by the till, on its first frame (when it restores).
CashierWaitingQueue& OpenQueue(World& world, InventoryFishesAndFoodProvider* catalogue) {
  CashierWaitingQueue* queue;
  {
    World::ConstructionBatch batch(world);
    GameObject& cashier = world.CreateObject("Cashier");
    queue = &cashier.AddComponent<CashierWaitingQueue>();
    for (int i = 0; i < 3; ++i) {
      GameObject& place = world.CreateObject("Place");
      place.transform().SetParent(&cashier.transform());
      place.transform().SetLocalPosition({-1.2f * static_cast<float>(i), 0, 0});
      queue->standPointsList.emplace_back(&place);
    }
    queue->customers = {&Assets::LoadTemplate("customers/Customer")};
    queue->fishesAndFoods = catalogue;
  }
  world.Frame(1.f / 60);
  return *queue;
}

// What a record comes back as: its dish kept only when the catalogue knows it.
CustomerData Expected(const CustomerData& saved, const InventoryFishesAndFoodProvider* catalogue) {
  const bool dish = saved.HasFood && catalogue && catalogue->GetFood(saved.FoodType);
  return {dish, dish ? saved.FoodType : std::string(), saved.BillAmount};
}

bool Same(const CustomerData& a, const CustomerData& b) {
  return a.HasFood == b.HasFood && a.FoodType == b.FoodType && a.BillAmount == b.BillAmount;
}

void CheckRefused(const std::vector<std::string>& log, const PrefsStore& store,
                  const CashierWaitingQueue& queue, const std::string& text) {
  size_t said = 0;
  for (const std::string& line : log) said += line.find("cannot be read") != std::string::npos;
  if (said != 1) fuzz::Broken("a refused queue says so in " + std::to_string(said) + " lines");
  if (queue.WaitingCount() != 0) fuzz::Broken("a refused queue restores someone");
  const std::string aside = StoreKeys::Unreadable(StoreKeys::CustomerSpawner);
  if (!store.HasKey(aside) || store.GetString(aside) != text)
    fuzz::Broken("a refused queue is not kept aside as it was");
}

void CheckRestored(const CustomersData& saved, CashierWaitingQueue& queue, PrefsStore& store,
                   const InventoryFishesAndFoodProvider* catalogue) {
  if (queue.WaitingCount() != static_cast<int>(saved.customerData.size()))
    fuzz::Broken("restored " + std::to_string(queue.WaitingCount()) + " of " +
                 std::to_string(saved.customerData.size()) + " customers");
  for (size_t i = 0; i < saved.customerData.size(); ++i) {
    const CustomerStateManager* customer = queue.WaitingItems()[i].Get();
    if (!customer) fuzz::Broken("a restored customer is gone");
    const CustomerData wanted = Expected(saved.customerData[i], catalogue);
    if (customer->billAmount != wanted.BillAmount) fuzz::Broken("a bill is not restored");
    if ((customer->food.Get() != nullptr) != wanted.HasFood)
      fuzz::Broken("a dish is restored that was not saved, or one saved is not");
  }
  queue.Save();
  std::string why;
  const auto again = ReadCustomersData(store.GetString(StoreKeys::CustomerSpawner), why);
  if (!again) fuzz::Broken("the queue saves a text it cannot read: " + why);
  if (again->customerData.size() != saved.customerData.size())
    fuzz::Broken("the saved queue has another length");
  for (size_t i = 0; i < saved.customerData.size(); ++i)
    if (!Same(again->customerData[i], Expected(saved.customerData[i], catalogue)))
      fuzz::Broken("a saved customer does not read back as restored");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Content content;
  const std::string text(fuzz::Text(data, size));
  std::string why;
  const std::optional<CustomersData> saved = ReadCustomersData(text, why);
  if (!saved && why.empty()) fuzz::Broken("a text is refused without a reason");

  fuzz::CaughtLog log;
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  store->SetString(StoreKeys::CustomerSpawner, text);
  {
    World world;
    AddEngineSystems(world, {.store = store.get()});
    auto* catalogue = Assets::Find<InventoryFishesAndFoodProvider>("FishesAndFoods");
    if (!catalogue) fuzz::Broken("the shipped catalogue does not load");
    CashierWaitingQueue& queue = OpenQueue(world, catalogue);
    if (saved)
      CheckRestored(*saved, queue, *store, catalogue);
    else
      CheckRefused(log.lines(), *store, queue, text);
  }
  return 0;
}
