// The cashier's queue: paying customers who have eaten stand at its places, front first, until
// the player comes to the till. It is saved under "CustomerSpawner" at every join, move-up and
// leave, and rebuilt on the next start: each saved customer stands at its place again with its
// bill and the dish it carries, waiting to be paid for. A saved text that cannot be read
// restores nobody and is kept aside; a dish the catalogue does not know is left out.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/CustomersData.h"
#include "game/customers/WaitingQueue.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"

class CashierWaitingQueue : public WaitingQueue<CustomerStateManager> {
 public:
  static inline CashierWaitingQueue* Instance = nullptr;

  // Editor-set.
  InventoryFishesAndFoodProvider* fishesAndFoods = nullptr;  // rebuilds carried dishes
  engine::Ref<engine::ParticleSystem> collectZoneParticle;   // marks the zone while anyone waits
  std::vector<engine::Ref<engine::GameObject>> standPointsList;  // the places, front first
  std::vector<const engine::Template*> customers;  // the first is copied for restored customers
  engine::Ref<engine::GameObject> exitPoint;       // where restored customers walk out

  void Fields(engine::FieldVisitor& v);

  static bool HasSpace() { return Instance && Instance->HasFreeWaitingPosition(); }

  void Save();
  void Load();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnQueuePositionUpdate(CustomerStateManager& customer, engine::vec3 newPosition) override;
  void OnCustomerLeaveWaitingPoint(CustomerStateManager& customer) override;

 private:
  void Restore(const CustomerData& saved, int place);
  void ShowZone(bool shown);
};
