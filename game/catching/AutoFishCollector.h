// A station that catches fish on its own. One fish at a time swims in its catch area (a display
// fish the player cannot catch); a bar fills over catchDuration seconds, the catch clip lifts
// the fish out of the water onto the crate (a pile) and a new fish is put in. While the crate
// is full, catching pauses. The player walking into the collector's trigger gets the whole
// crate, one fish every 0.35 s, whatever room the backpack has.
//
// The catch clip ("CollectNewFish", on `anim`) calls CollectFish when the fish lands; it must
// be shorter than the shortest catch (1 s), or a restart of the clip skips a landing.
// Neither the crate's fish nor collectedCount are stored: a restart starts with an empty crate.
#pragma once

#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIImage.h"
#include "game/catching/Fish.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/inventory/StackPivot.h"

class AutoFishCollector : public engine::Component {
 public:
  // Editor-set.
  InventoryFishesAndFoodProvider* fishProvider = nullptr;  // the caught fish's templates
  ScriptableInventory* playerInventory = nullptr;          // the backpack
  // Centre at its position, size from its local scale (x and z).
  engine::Ref<engine::GameObject> catchArea;
  engine::Ref<StackPivot> stackPivot;  // the crate; its stackCount is set by the upgrades
  std::vector<const engine::Template*> spawningFish;     // live Fish templates of the kinds caught
  engine::Ref<engine::AnimationPlayer> anim;             // plays "CollectNewFish"
  engine::Ref<engine::GameObject> catchProgressContent;  // shown while a catch runs
  engine::Ref<engine::UIImage> catchProgressBar;
  float catchDuration = 5;  // seconds a catch takes; the upgrades set it

  // Run-time state.
  engine::Ref<Fish> aliveFish;  // the fish swimming in the area now
  int collectedCount = 0;       // catches done and not yet handed to the player

  void Fields(engine::FieldVisitor& v);

  // Puts a fish of a random kind at a random point of the area.
  void SpawnFish();
  // Lands the alive fish on the crate and puts a new one in; the catch clip calls it.
  void CollectFish();
  // A random point of the area, at twice the area's height.
  engine::vec3 GetCatchPosition() const;

  static constexpr float kUnloadInterval = 0.35f;  // between two fish into the backpack
  static constexpr float kCrateFlight = 0.35f;

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine CatchLoop();
  engine::Routine CatchOne();
  engine::Routine UnloadToPlayer();
  // The caught fish of `kind` on the crate; false when the catalogue has none.
  bool LayCaughtFish(const std::string& kind, engine::vec3 position, engine::quat rotation);
};
