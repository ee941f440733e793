// Frame cost of the restaurant level run headless with every pond open.
// - BM_FishFrame: the level with N fish in all swimming about their ponds (the player waits at
//   the start, so the fish are what the frame does). Targets: 0.07 ms for 300, 0.3 ms for 1,000;
//   Arg 0 is the level without fish, for comparison.
// - BM_CatchingLevelFrame: 300 fish while the player swims circles through the first pond
//   catching them (the backpack never fills). Target: at most 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/LevelBench.h"
#include "game/catching/FishSpawner.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"

using namespace engine;
using bench_support::kStep;

namespace {

// The frames a benchmark times, apart so that a profiler can count them alone
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*'); counted, so that the compiler
// does not fold it into another function.
[[gnu::noinline]] void MeasuredFrame(World& world, int& measured) {
  world.Frame(kStep);
  ++measured;
}

void BM_FishFrame(benchmark::State& state) {
  bench_support::LevelBench level;
  level.store->SetInt("Level Resource", 4);  // every pond open and refilling
  if (!level.Load(state, static_cast<int>(state.range(0)))) return;
  for (int i = 0; i < 270; ++i) level.world.Frame(kStep);  // every fish spawned and under way
  int measured = 0;
  for (auto _ : state) MeasuredFrame(level.world, measured);
  state.counters["fish"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FishFrame)->Arg(0)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CatchingLevelFrame(benchmark::State& state) {
  const int fish = static_cast<int>(state.range(0));
  bench_support::LevelBench level;
  level.store->SetInt("Level Resource", 4);  // every pond open and refilling
  if (!level.Load(state, fish)) return;
  World& world = level.world;
  GameObject& player = PlayerData::instance->gameObject();
  auto* catcher = player.GetComponentInChildren<PlayerFishCatcher>();
  if (!catcher) return state.SkipWithError("the player carries no PlayerFishCatcher");
  catcher->playerInventory->startCapacity = 1 << 30;
  const vec3 pond = world.FindObjectsOfType<FishSpawner>().front()->transform().Position();

  float angle = 0;
  auto swim = [&] {
    angle += kStep * 2 * std::numbers::pi_v<float> / 6;  // a lap in 6 s
    player.transform().SetPosition(
        {pond.x + 2 * std::cos(angle), 0, pond.z + 1.5f * std::sin(angle)});
  };
  for (int i = 0; i < 270; ++i) {
    if (i == 30) level.TapToStart();
    swim();
    world.Frame(kStep);  // every fish spawned, catching under way
  }
  int measured = 0;
  for (auto _ : state) {
    swim();
    MeasuredFrame(world, measured);
  }
  state.counters["fish"] = fish;
  state.counters["caught"] = catcher->playerInventory->ItemsCount();
}
BENCHMARK(BM_CatchingLevelFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
