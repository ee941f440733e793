// Frame cost of the restaurant level run headless with its four ponds holding 300 fish in all,
// while the player swims circles through the first pond catching them (the backpack never fills).
// Target: at most 0.5 ms a frame. Arg 0 runs the same level without fish, for comparison.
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

void BM_CatchingLevelFrame(benchmark::State& state) {
  const int fish = static_cast<int>(state.range(0));
  {
    bench_support::LevelBench level;
    level.store->SetInt("Level Resource", 4);  // every pond open and refilling
    if (!level.Load(state, fish)) return;
    World& world = level.world;
    GameObject& player = PlayerData::instance->gameObject();
    auto* catcher = player.GetComponentInChildren<PlayerFishCatcher>();
    if (!catcher) {
      state.SkipWithError("the player carries no PlayerFishCatcher");
      return;
    }
    catcher->playerInventory->startCapacity = 1 << 30;
    const vec3 pond = world.FindObjectsOfType<FishSpawner>().front()->transform().Position();

    float angle = 0;
    auto frame = [&] {
      angle += kStep * 2 * std::numbers::pi_v<float> / 6;  // a lap in 6 s
      player.transform().SetPosition(
          {pond.x + 2 * std::cos(angle), 0, pond.z + 1.5f * std::sin(angle)});
      world.Frame(kStep);
    };
    for (int i = 0; i < 30; ++i) frame();
    level.TapToStart();

    for (int i = 0; i < 240; ++i) frame();  // every fish spawned, catching under way
    for (auto _ : state) frame();
    state.counters["fish"] = fish;
    state.counters["caught"] = catcher->playerInventory->ItemsCount();
  }
}

}  // namespace

BENCHMARK(BM_CatchingLevelFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
