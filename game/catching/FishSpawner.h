// Fills a pond with copies of one fish template and keeps it filled, gated by the player's
// level: at spawnLevel half of the pond's fish appear (they may still be locked), at unlockLevel
// the other half, and from then on every caught fish is replaced, one per refill interval.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/catching/Catchable.h"
#include "game/catching/Vector2Int.h"

class FishSpawner : public engine::Component {
 public:
  // Editor-set.
  Vector2Int spawnDurationRange{3, 6};  // refill interval: whole seconds in [x, y)
  float spawnRadius = 1;
  int spawnCount = 6;  // the pond is refilled to this many
  int spawnLevel = 1;
  int unlockLevel = 1;
  engine::Ref<engine::GameObject> walkArea;  // handed to every fish
  engine::Ref<engine::GameObject> fishParent;
  const engine::Template* fishPrefab = nullptr;  // its root carries a Catchable

  // Live, not yet caught fish, in order of creation.
  std::vector<engine::Ref<Catchable>> spawnedFishs;
  bool LockedFishesSpawned = false;

  void Fields(engine::FieldVisitor& v);

  // A random live fish of the pond, for the tutorial's arrow; none when the pond is empty.
  Catchable* GetCatchable();
  void OnCatchingCompleted(Catchable& catchable);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnChangeCurrnetLevel(int level);
  void SpawnFishes(int count);
  void SpawnFish();
  engine::Routine SpawnerUpdateAsync();
  // Fish destroyed without being caught (no event tells of it) no longer count.
  void DropDestroyed();
  void ReportOnce(const std::string& problem);

  bool reported_ = false;
};
