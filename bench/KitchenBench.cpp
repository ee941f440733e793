// Frame cost of the restaurant level run headless with 300 fish in its ponds and the kitchen at
// its busiest: every plate of the rail carrying a dish round the loop, the first station's pile
// full and its chef holding a cooked fish for a plate that never comes free. Target: at most
// 0.5 ms a frame. Arg 0 runs the same level with the kitchen empty, for comparison.
#include <benchmark/benchmark.h>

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
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kFish = 300;

void BM_KitchenLevelFrame(benchmark::State& state) {
  const bool busy = state.range(0) != 0;
  auto store = PrefsStore::InMemory();
  store->SetInt("Level Resource", 4);  // every pond open and refilling
  if (busy) {
    store->SetInt("ChefStationSardine", 7);  // a full pile of six, and one on the table
    store->SetInt("Level1Rail", 16);         // every plate
  }
  Random::InitState(1);
  RegisterEngineTypes();
  RegisterGameTypes();
  Assets::SetFolder(SHORELINE_ASSET_DIR);
  {
    World world;
    SceneManager& scenes = AddEngineSystems(world, {.store = store.get()}).scenes;
    if (!scenes.LoadScene("Level1")) {
      state.SkipWithError("Level1 does not load");
      return;
    }
    auto spawners = world.FindObjectsOfType<FishSpawner>();
    for (FishSpawner* spawner : spawners)
      spawner->spawnCount = kFish / static_cast<int>(spawners.size());
    for (int i = 0; i < 30; ++i) world.Frame(kStep);
    // The level opens on its start panel, which holds the player until a tap.
    world.ForEachObject([](GameObject& object) {
      for (auto& component : object.components()) CallMethod(*component, "TapToStart");
    });
    for (int i = 0; i < 600; ++i) world.Frame(kStep);  // every fish spawned, the dishes landed
    for (auto _ : state) world.Frame(kStep);
    int filled = 0;
    world.FindObjectOfType<RailManager>()->HasFilledPlate(filled);
    state.counters["plates"] = filled;
    state.counters["pile"] = world.FindObjectOfType<Chef>()->stackPivot->ItemCount();
  }
}

}  // namespace

BENCHMARK(BM_KitchenLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
