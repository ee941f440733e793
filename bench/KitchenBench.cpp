// Frame cost of the restaurant level run headless with 300 fish in its ponds and the kitchen at
// its busiest: every plate of the rail carrying a dish round the loop, the first station's pile
// full and its chef holding a cooked fish for a plate that never comes free. Target: at most
// 0.5 ms a frame. Arg 0 runs the same level with the kitchen empty, for comparison.
#include <benchmark/benchmark.h>

#include "bench/LevelBench.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"

using bench_support::kStep;

namespace {

constexpr int kFish = 300;

void BM_KitchenLevelFrame(benchmark::State& state) {
  bench_support::LevelBench level;
  level.store->SetInt("Level Resource", 4);  // every pond open and refilling
  if (state.range(0) != 0) {
    level.store->SetInt("ChefStationSardine", 7);  // a full pile of six, and one on the table
    level.store->SetInt("Level1Rail", 16);         // every plate
  }
  if (!level.Load(state, kFish)) return;
  engine::World& world = level.world;
  for (int i = 0; i < 30; ++i) world.Frame(kStep);
  level.TapToStart();
  for (int i = 0; i < 600; ++i) world.Frame(kStep);  // every fish spawned, the dishes landed
  for (auto _ : state) world.Frame(kStep);
  int filled = 0;
  world.FindObjectOfType<RailManager>()->HasFilledPlate(filled);
  state.counters["plates"] = filled;
  state.counters["pile"] = world.FindObjectOfType<Chef>()->stackPivot->ItemCount();
}

}  // namespace

BENCHMARK(BM_KitchenLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
