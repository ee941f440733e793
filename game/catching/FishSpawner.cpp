/*
 * Level changes trigger two one-time batches, and the second also starts an endless refill
 * routine. SpawnFish hooks each new fish's completion event and records the fish in spawnedFishs.
 * That list is the shared state: caught and destroyed fish leave it, and the routine compares its
 * size with spawnCount to decide whether to add one.
 */
#include "game/catching/FishSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "game/catching/FishBehavior.h"
#include "game/core/CurrentLevel.h"
#include "game/core/EnumerableExtension.h"

using namespace engine;

void FishSpawner::Fields(FieldVisitor& v) {
  v.Field("spawnDurationRange", spawnDurationRange);
  v.Field("spawnRadius", spawnRadius);
  v.Field("spawnCount", spawnCount);
  v.Field("spawnLevel", spawnLevel);
  v.Field("unlockLevel", unlockLevel);
  v.Field("walkArea", walkArea);
  v.Field("fishParent", fishParent);
  v.Field("fishPrefab", fishPrefab);
}

void FishSpawner::Start() {
  // Registering comes before the first call because that call may unregister again. The other way
  // round, a pond already unlocked at the start would stay registered and start a second refill
  // routine at the next level change.
  CurrentLevel::RegisterChangeEvent(this, &FishSpawner::OnChangeCurrnetLevel);
  OnChangeCurrnetLevel(CurrentLevel::Value);
}

void FishSpawner::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &FishSpawner::OnChangeCurrnetLevel);
}

void FishSpawner::OnChangeCurrnetLevel(int level) {
  // The flag keeps later level changes from repeating the first half. Halves round down: with
  // spawnCount 5 each batch is 2, and the refill routine adds the fifth.
  if (level >= spawnLevel && !LockedFishesSpawned) {
    SpawnFishes(spawnCount / 2);
    LockedFishesSpawned = true;
  }
  if (level < unlockLevel) return;
  SpawnFishes(spawnCount / 2);
  StartRoutine(SpawnerUpdateAsync());
  CurrentLevel::UnRegisterChangeEvent(this, &FishSpawner::OnChangeCurrnetLevel);
}

void FishSpawner::SpawnFishes(int count) {
  for (int i = 0; i < count; ++i) SpawnFish();
}

void FishSpawner::SpawnFish() {
  if (!fishPrefab) {
    ReportOnce("no fish template (fishPrefab), nothing spawned");
    return;
  }
  const vec2 disc = Random::insideUnitCircle() * spawnRadius;
  const vec3 centre = transform().Position();
  GameObject& copy = Instantiate(*fishPrefab, vec3(centre.x + disc.x, centre.y, centre.z + disc.y),
                                 quat(1, 0, 0, 0), fishParent ? &fishParent->transform() : nullptr);
  Catchable* fish = copy.GetComponent<Catchable>();
  if (!fish) {
    ReportOnce("template \"" + fishPrefab->name +
               "\" has no Catchable on its root, nothing spawned");
    Destroy(copy);
    return;
  }
  if (FishBehavior* behavior = copy.GetComponent<FishBehavior>()) behavior->walkArea = walkArea;
  fish->CatchingCompletedEvent.Add(this, &FishSpawner::OnCatchingCompleted);
  spawnedFishs.emplace_back(fish);
}

void FishSpawner::OnCatchingCompleted(Catchable& catchable) {
  std::erase_if(spawnedFishs, [&](const Ref<Catchable>& f) { return f.Get() == &catchable; });
  catchable.CatchingCompletedEvent.Remove(this, &FishSpawner::OnCatchingCompleted);
}

Catchable* FishSpawner::GetCatchable() {
  DropDestroyed();
  return spawnedFishs.empty() ? nullptr : EnumerableExtension::PickRandom(spawnedFishs).Get();
}

Routine FishSpawner::SpawnerUpdateAsync() {
  // Drawn once, so this pond keeps one interval for all its refills: with {3, 6} it is 3, 4 or 5
  // seconds.
  Seconds interval(static_cast<float>(Random::Range(spawnDurationRange.x, spawnDurationRange.y)));
  for (;;) {
    DropDestroyed();
    if (static_cast<int>(spawnedFishs.size()) < spawnCount) {
      co_await interval;
      SpawnFish();
    } else {
      // A full pond is looked at again next frame; without this wait the loop would never give
      // control back.
      co_await EndOfFrame();
    }
  }
}

void FishSpawner::DropDestroyed() {
  std::erase_if(spawnedFishs, [](const Ref<Catchable>& f) { return !f; });
}

void FishSpawner::ReportOnce(const std::string& problem) {
  // One flag covers both problems, so only the first is logged; the refill routine would otherwise
  // repeat it after every interval.
  if (reported_) return;
  reported_ = true;
  Log("FishSpawner " + name() + ": " + problem);
}
