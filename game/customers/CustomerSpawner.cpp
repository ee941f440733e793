/*
 * Creates customers from a template, in timed waves and on a key press, and lists the ones it
 * made. Both ways go through SpawnFoodCustomer, which checks the pause, the chairs and the crowd,
 * and then SpawnCustomer, which fills in the new customer's record. The length of the list is the
 * crowd those checks count, so a customer holds its place until its removal event reaches
 * OnCustomerGettingRemove.
 */
#include "game/customers/CustomerSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/platform/Input.h"

using namespace engine;

void CustomerSpawner::Fields(FieldVisitor& v) {
  v.Field("railManager", railManager);
  v.Field("chef", chef);
  v.Field("foodCustomer", foodCustomer);
  v.Field("spawnPosition", spawnPosition);
  v.Field("exitPosition", exitPosition);
  v.Field("spawnCount", spawnCount);
  v.Field("waitingCount", waitingCount);
  v.Field("buyerCustomerSpawnRate", buyerCustomerSpawnRate);
}

void CustomerSpawner::OnEnable() { StartRoutine(SpawnBuyerCustomerAsync()); }

// Customers may outlive the spawner, so it takes its handler off those still listed and a later
// removal does not call back into it.
void CustomerSpawner::OnDestroy() {
  for (const Ref<CustomerStateManager>& customer : spawnedCustomer)
    if (customer)
      customer->OnCustomerGettingRemoveEvent.Remove(this,
                                                    &CustomerSpawner::OnCustomerGettingRemove);
}

void CustomerSpawner::Update() {
  if (Input::GetKeyDown(Key::C)) SpawnFoodCustomer(spawnCount);
}

int CustomerSpawner::totalSpawnCount() const {
  return railManager ? 3 * railManager->ChefCount() : 0;
}

Routine CustomerSpawner::SpawnBuyerCustomerAsync() {
  // Both waits are set up once, so a new spawn rate does not reach a running loop, while
  // spawnCount is read again for each customer. The short wait also follows the last customer:
  // with a rate of 5 and 3 customers, waves start about 5.45 seconds apart.
  const Seconds wave(buyerCustomerSpawnRate);
  const Seconds between(kBetweenCustomers);
  for (;;) {
    co_await wave;
    for (int i = 0; i < spawnCount; ++i) {
      SpawnFoodCustomer(spawnCount);
      co_await between;
    }
  }
}

void CustomerSpawner::SpawnFoodCustomer(int) {
  if (!railManager || !railManager->HasEmptyChair() || isSpawnerPaused) return;
  const int about = static_cast<int>(spawnedCustomer.size());
  int filled = 0;
  const bool food = railManager->HasFilledPlate(filled);
  // With a waitingCount of 2 and one chef, the first two customers come even without food, the
  // third only with food on the rail, and a fourth not until one has left.
  if (about < waitingCount || (food && about < totalSpawnCount())) SpawnCustomer(0, 0, 40);
}

CustomerStateManager* CustomerSpawner::SpawnCustomer(float eatDuration, int eatCount,
                                                     int pickRate) {
  if (!foodCustomer) {
    Log(name() + ": CustomerSpawner has no customer template (foodCustomer); nobody comes");
    return nullptr;
  }
  const vec3 at = spawnPosition ? spawnPosition->transform().Position() : transform().Position();
  GameObject& copy = Instantiate(*foodCustomer, at, quat(1, 0, 0, 0));
  CustomerStateManager* customer = copy.GetComponent<CustomerStateManager>();
  if (!customer) {
    Log(name() + ": the customer template \"" + foodCustomer->name +
        "\" has no CustomerStateManager; nobody comes");
    // The copy is already in the world, so it is removed again rather than left standing without a
    // state machine.
    Destroy(copy);
    return nullptr;
  }
  customer->OnCustomerGettingRemoveEvent.Add(this, &CustomerSpawner::OnCustomerGettingRemove);
  customer->exittransform = spawnPosition;
  customer->rail = railManager;
  customer->eatDuration = eatDuration;
  customer->eatCount = eatCount;
  customer->pickRate = pickRate;
  customer->chef = chef;
  spawnedCustomer.emplace_back(customer);
  return customer;
}

// Runs from the customer's own event while the customer still exists, so its address can be
// matched against the list.
void CustomerSpawner::OnCustomerGettingRemove(CustomerStateManager& customer) {
  customer.OnCustomerGettingRemoveEvent.Remove(this, &CustomerSpawner::OnCustomerGettingRemove);
  std::erase_if(spawnedCustomer,
                [&](const Ref<CustomerStateManager>& c) { return c.Get() == &customer; });
}
