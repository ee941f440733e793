// How much faster than real time the built-in player plays the game headless: each iteration
// is a minute of game time of one game from a fresh save, played through the screen. Target: at
// least 200 times real time ("game_s_per_s"). The whole game's game and wall time come from
// `shoreline --headless --autoplay`, which prints them.
#include <benchmark/benchmark.h>

#include "app/autoplay/AutoPlayer.h"
#include "bench/LevelBench.h"
#include "game/core/CurrentLevel.h"
#include "game/core/MoneyRecource.h"

using bench_support::kStep;

namespace {

constexpr double kGameSeconds = 60;

void BM_AutoplayMinute(benchmark::State& state) {
  bench_support::LevelBench level;
  if (!level.Load(state, -1)) return;  // the ponds as the level stocks them
  engine::World& world = level.world;
  engine::GameObject& object = world.CreateObject("AutoPlayer");
  object.AddComponent<AutoPlayer>();
  world.DontDestroyOnLoad(object);
  const int frames = static_cast<int>(kGameSeconds / kStep);
  for (auto _ : state)
    for (int i = 0; i < frames; ++i) world.Frame(kStep);
  state.counters["game_s_per_s"] =
      benchmark::Counter(kGameSeconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["level"] = int(CurrentLevel::Value);
  state.counters["money"] = int(MoneyRecource::Value);
}

}  // namespace

BENCHMARK(BM_AutoplayMinute)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
