// A chef station: turns one kind of fish into dishes for a serving rail. The player walks into
// the delivery area and the chef takes that fish from the backpack onto the station's pile, one
// every 0.25 s, while the pile has room. Whenever the pile holds a fish and the chef is idle,
// the chef throws the top fish onto the cutting table, cooks it for `cookDuration`, waits for an
// empty plate, waits until that plate passes the throw point, and launches: the launch clip's
// events (through `chefEventManager`) make the dish, put it on the plate and give the plate to
// the rail as filled, and end the cycle.
//
// The fish delivered and not yet served (on the pile or on the table) are counted under
// "ChefStation" + the fish's name, within the frame that moves each one, so a restart puts
// every one of them back on the pile: a dish that was on its way is cooked again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/inventory/StackData.h"
#include "game/inventory/StackPivot.h"
#include "game/kitchen/ChefEventsManager.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailManager.h"

class Chef : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> trigger;  // the delivery area
  engine::Ref<StackPivot> stackPivot;  // the fish waiting
  engine::Ref<RailManager> rail;
  engine::Ref<ChefEventsManager> chefEventManager;
  engine::Ref<engine::Animator> chefAnim;
  engine::Ref<engine::ParticleSystem> sleepParticle;    // while the station has no fish
  engine::Ref<engine::ParticleSystem> panFireParticle;  // as the chef picks up the pan
  const engine::Template* collectionFish = nullptr;     // the kind of fish taken
  std::vector<const engine::Template*> foodItems;       // the dishes made
  engine::Ref<engine::GameObject> plateThrowPoint;
  engine::Ref<engine::GameObject> plateSpawnPoint;  // where a dish appears, held until served
  engine::Ref<engine::GameObject> cuttingTable;
  InventoryFishesAndFoodProvider* fishProvider = nullptr;
  float throwPointDistance = 1;  // a plate nearer than this to the throw point is served
  float cookDuration = 2;        // read as a cycle starts; tutorials change it for a while

  // Run-time state.
  bool isCooking = false;       // from a cycle's start to the launch's serving-done event
  bool isCollecting = false;    // a delivery runs
  bool isSleep = false;         // the sleep effect is on
  engine::Ref<StackData> food;  // the dish made, until it is served
  engine::Ref<Plate> plate;     // the plate reserved for it

  void Fields(engine::FieldVisitor& v);

  // "ChefStation" + the fish's name.
  const std::string& PrefsKey() const;
  // Fish delivered and not yet served, as stored.
  int FoodCount() const { return _FishCount(); }
  // The icon of the first dish (customers show it in their food bubble).
  const std::string& GetFoodSrpite() const;
  // One of the dishes, each equally likely (the rail refills plates with it on a restart).
  const engine::Template* GetFood() const;
  // The name of the fish taken; empty without one.
  const std::string& FishName() const;

  // The launch clip's events, as `chefEventManager` relays them.
  void OnPickPan();
  void OnFoodReady();
  void OnServeFood();
  void OnServingDone();

  // Puts as many fish on the pile as the store counts (before the first frame).
  void Load();
  engine::Routine ChefUpdate();
  engine::Routine CookFishAsync();

  static constexpr float kDeliveryInterval = 0.25f;  // between two fish taken from the player
  static constexpr float kThrowTime = 0.25f;         // from the pile onto the cutting table
  static constexpr float kThrowArc = 3;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int _FishCount() const;
  void _SetFishCount(int count);
  void OnEnterTriggerEvent(engine::Collider& other);
  engine::Routine CollectItemAsync(engine::Ref<engine::Collider> other, int count);
  engine::Routine DropFishOnTheTable(engine::Ref<StackData> fish);
  // A fresh caught fish at `position` on top of the pile; none when the catalogue has none.
  StackData* LayFish(engine::vec3 position);

  // Read from the templates on first use.
  mutable std::optional<std::string> fishName_;
  mutable std::optional<std::string> prefsKey_;
};
