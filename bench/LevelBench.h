// The restaurant level as the game benchmarks play it: headless, on the shipped content, with
// the given save, its four ponds stocked with `fish` in all (or as shipped), and the start panel
// tapped away.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/catching/FishSpawner.h"

namespace bench_support {

inline constexpr float kStep = 1.f / 60.f;

struct LevelBench {
  // False, with the benchmark told why, when the level does not load.
  bool Load(benchmark::State& state, int fish) {
    if (Load(fish)) return true;
    state.SkipWithError("Level1 does not load");
    return false;
  }
  // False when the level does not load (the scene manager's lastError says why); with `fish`
  // below 0 the ponds keep the counts the level gives them.
  bool Load(int fish, uint64_t seed = 1) {
    engine::Random::InitState(seed);
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    engine::Assets::SetFolder(SHORELINE_ASSET_DIR);
    engine::AddEngineSystems(world, {.store = store.get()});
    if (!world.Get<engine::SceneManager>()->LoadScene("Level1")) return false;
    auto spawners = world.FindObjectsOfType<FishSpawner>();
    if (fish >= 0)
      for (FishSpawner* spawner : spawners)
        spawner->spawnCount = fish / static_cast<int>(spawners.size());
    return true;
  }
  // The level opens on its start panel, which holds the player until a tap.
  void TapToStart() {
    world.ForEachObject([](engine::GameObject& object) {
      for (auto& component : object.components()) engine::CallMethod(*component, "TapToStart");
    });
  }

  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::InMemory();
  engine::World world;  // silent audio, as headless
};

}  // namespace bench_support
