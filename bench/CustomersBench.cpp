// The restaurant level run headless at the busy end of the game loop.
//
// BM_MoneyRestoreBurst: a restart with a pile of 2,000 bills, which all start their flight onto
// the pile in the frame after the load; its worst frame (of the flights' half second) is the
// time reported. Target: under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/core/StoreKeys.h"
#include "game/customers/MoneyStacker.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;

void Register() {
  static const bool registered = [] {
    RegisterEngineTypes();
    RegisterGameTypes();
    Assets::SetFolder(SHORELINE_ASSET_DIR);
    return true;
  }();
  (void)registered;
}

void BM_MoneyRestoreBurst(benchmark::State& state) {
  const int bills = static_cast<int>(state.range(0));
  Register();
  double worstOfAll = 0;
  for (auto _ : state) {
    auto store = PrefsStore::InMemory();
    store->SetInt(StoreKeys::MoneyStacker, bills);
    Random::InitState(1);
    World world;
    SceneManager& scenes = AddEngineSystems(world, {.store = store.get()}).scenes;
    if (!scenes.LoadScene("Level1")) {
      state.SkipWithError("Level1 does not load");
      return;
    }
    double worst = 0;
    for (int i = 0; i < 40; ++i) {  // the first frame starts every flight; they take 0.5 s
      const auto start = std::chrono::steady_clock::now();
      world.Frame(kStep);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      worst = std::max(worst, took.count());
    }
    state.SetIterationTime(worst);
    worstOfAll = std::max(worstOfAll, worst);
    if (world.FindObjectOfType<MoneyStacker>()->PiledCount() != bills)
      state.SkipWithError("the pile was not rebuilt");
  }
  state.counters["bills"] = bills;
  state.counters["worst_ms"] = worstOfAll * 1e3;
}

}  // namespace

BENCHMARK(BM_MoneyRestoreBurst)->Arg(0)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
