// A special chef station for a rarer fish: it opens at `requiredLevel` (below it, a sign shows
// the level needed to anyone who walks in), and each fish it cooks becomes `foodPerFish`
// dishes. Whatever walks into the delivery area hands over the station's fish from its
// inventory, one every 0.25 s while the pile has room; deliveries may overlap. Whenever the
// pile holds a fish and no cycle runs, the chef takes the top fish onto the board, and for each
// dish cooks `cookDuration`, reserves the empty plate nearest to it and plays "Cooked", whose
// clip (through `chefEventManager`) makes the dish, puts it on the plate wherever the plate is,
// ends the fish's service and lets the next dish begin (the go-for-next event).
//
// The pile is not stored: it starts empty on every run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/inventory/StackData.h"
#include "game/inventory/StackPivot.h"
#include "game/kitchen/ChefEventsManager.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailManager.h"
#include "game/progression/LevelLock.h"

class SpeshialChef : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> trigger;       // the delivery area
  engine::Ref<StackPivot> stackPivot;       // the fish waiting
  engine::quat targetRotation{1, 0, 0, 0};  // every fish lies on the pile so
  engine::Ref<RailManager> rail;
  engine::Ref<ChefEventsManager> chefEventManager;
  engine::Ref<engine::Animator> chefAnim;
  engine::Ref<engine::AnimationPlayer> chefRoomAnim;  // plays "Rotation" while cooking
  engine::Ref<LevelLock> lockedBylevel;
  const engine::Template* collectionFish = nullptr;      // the kind of fish taken
  std::vector<const engine::Template*> foodItems;        // the dishes made
  engine::Ref<engine::GameObject> plateSpawnPoint;       // where a dish appears, held until served
  engine::Ref<engine::GameObject> cuttingFishGrapghics;  // the fish on the board while cooking
  engine::Ref<engine::GameObject> EmptySign;  // while the station is open and has no fish
  InventoryFishesAndFoodProvider* fishProvider = nullptr;
  float cookDuration = 2;  // seconds per dish
  int foodPerFish = 2;
  int requiredLevel = 1;

  // Run-time state.
  bool isCooking = false;       // from a fish's start to a serving-done event
  bool CanGoForNext = false;    // the go-for-next event came: the next dish may begin
  engine::Ref<StackData> food;  // the dish made, until it is served
  engine::Ref<Plate> plate;     // the plate reserved for it

  void Fields(engine::FieldVisitor& v);

  bool isUnlocked() const;
  // The name of the fish taken; empty without one.
  const std::string& FishName() const;

  // The "Cooked" clip's events, as `chefEventManager` relays them.
  void OnFoodReady();
  void OnServeFood();
  void OnServingDone();
  void DoNext();

  engine::Routine ChefUpdate();
  engine::Routine CookFishAsync();

  static constexpr float kDeliveryInterval = 0.25f;  // between two fish taken
  static constexpr float kPauseBeforeFish = 1;       // before a fish goes onto the board
  static constexpr float kPauseAfterFish = 0.25f;    // after its last dish
  static constexpr float kTurnBack = 1;              // the room's turn back to rest

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Open();
  void OnChangeLevel(int level);
  void OnEnterTrigger(engine::Collider& other);
  void OnExitTrigger(engine::Collider& other);
  engine::Routine CollectItemAsync(engine::Ref<engine::Collider> other, int count);
  engine::Routine TurnRoomBack();
  void ShowEmptySign(bool shown);

  engine::RoutineHandle turnBack_;  // the room's turn back to rest, while it runs
  bool levelHeard_ = false;         // listening for the level that opens the station
  mutable std::optional<std::string> fishName_;
};
