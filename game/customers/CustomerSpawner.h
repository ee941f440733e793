// Brings customers to one serving rail: a wave every `buyerCustomerSpawnRate` seconds, each of
// `spawnCount` customers 0.15 s apart, each only while the rail has a free chair and either
// fewer than `waitingCount` of this spawner's customers are about, or there is food on the rail
// and fewer than three per chef are. It keeps the customers it brought until each has walked
// out (customers restored from the cashier queue are not its own). Key C calls one more.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/customers/CustomerStateManager.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"

class CustomerSpawner : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<RailManager> railManager;
  engine::Ref<Chef> chef;                        // whose dish the customers want
  const engine::Template* foodCustomer = nullptr;  // a customer (CustomerStateManager)
  engine::Ref<engine::GameObject> spawnPosition;   // where they come in, and leave by
  engine::Ref<engine::GameObject> exitPosition;    // read by nothing
  int spawnCount = 1;                              // customers a wave
  int waitingCount = 0;                            // the crowd that comes even without food
  float buyerCustomerSpawnRate = 5;                // the pause before each wave

  bool isSpawnerPaused = false;
  std::vector<engine::Ref<CustomerStateManager>> spawnedCustomer;

  void Fields(engine::FieldVisitor& v);

  // Three customers per chef of the rail: the crowd while there is food.
  int totalSpawnCount() const;
  // One customer at once, whatever the conditions; 0 leaves the state's own value.
  CustomerStateManager* SpawnCustomer(float eatDuration, int eatCount, int pickRate);
  // One customer if the conditions hold; the argument is not used.
  void SpawnFoodCustomer(int spawnCount);
  void Pause() { isSpawnerPaused = true; }
  void Resuame() { isSpawnerPaused = false; }

  void Update() override;

  static constexpr float kBetweenCustomers = 0.15f;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine SpawnBuyerCustomerAsync();
  void OnCustomerGettingRemove(CustomerStateManager& customer);
};
