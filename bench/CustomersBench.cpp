// The restaurant level run headless at the busy end of the game loop.
//
// BM_CustomersAtWork: a frame of the level (300 fish in its ponds) with 30 customers about, the
// chef cooking for a full rail and a pile of 2,000 bills: the customers walk in, wait for a
// chair, eat at the rail's ten seats and queue at the cashier (20 restored ones stand there at
// the start); every 12 s the player steps up to the till for half a second, the queue pays and
// walks out, and new customers are called in to keep the crowd at 30. Target: at most 0.5 ms a
// frame, averaged over the cycle.
//
// BM_MoneyRestoreBurst: a restart of the level as shipped with a pile of 2,000 bills, which all
// start their flight onto the pile in the first frame; its worst frame (of the flights' half
// second) is the time reported. Target: under 4 ms. Arg 0 is the same first frame without a
// pile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/LevelBench.h"
#include "engine/anim/Animator.h"
#include "engine/data/Template.h"
#include "game/core/StoreKeys.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/MoneyStacker.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"
#include "game/player/PlayerData.h"

using namespace engine;
using bench_support::kStep;

namespace {

constexpr int kFish = 300;
constexpr int kShippedFish = 24;  // six a pond, as the level has them

void BM_CustomersAtWork(benchmark::State& state) {
  bench_support::LevelBench level;
  level.store->SetInt(StoreKeys::MoneyStacker, 2000);
  level.store->SetInt("Level1Rail", 16);                         // every plate carries a dish
  level.store->SetInt(StoreKeys::ChefStation("Sardine"), 300);  // the chef cooks on and on
  std::string queue = R"({"customerData":[)";
  for (int i = 0; i < 20; ++i) {
    if (i) queue += ',';
    queue += R"({"BillAmount":20})";
  }
  queue += "]}";
  level.store->SetString(StoreKeys::CustomerSpawner, queue);
  if (!level.Load(state, kFish)) return;
  World& world = level.world;
  // The waves come no more: the crowd is kept at 30 by calling customers in, as the tutorial
  // does, so those who find every chair taken wait at the entrance.
  CustomerSpawner* spawner = nullptr;
  for (CustomerSpawner* each : world.FindObjectsOfType<CustomerSpawner>()) {
    each->Pause();
    if (each->foodCustomer->name == "customers/Customer") spawner = each;
  }
  // A quick cook and a fast rail: dishes come as fast as ten seats eat them.
  for (Chef* chef : world.FindObjectsOfType<Chef>()) chef->cookDuration = 0.3f;
  for (RailManager* rail : world.FindObjectsOfType<RailManager>())
    if (Transform* plates = rail->transform().Find("Plates"))
      plates->gameObject().GetComponent<Animator>()->SetFloat("RotationSpeed", 4);
  level.TapToStart();
  Transform& player = PlayerData::instance->transform();
  const vec3 away = player.Position(), till(12, 0, -22);
  constexpr int kCycle = 60 * 12, kAtTill = 30;
  int frames = 0, most = 0;
  auto frame = [&] {
    if (spawner->spawnedCustomer.size() < 30) spawner->SpawnCustomer(0, 0, 40);
    const int inCycle = frames++ % kCycle;
    if (inCycle == kCycle - kAtTill) player.SetPosition(till);
    if (inCycle == 0) player.SetPosition(away);
    world.Frame(kStep);
  };
  for (int i = 0; i < 60 * 60; ++i) frame();  // the crowd has come; a few cycles have passed
  for (auto _ : state) {
    frame();
    if (frames % 60 == 0) {
      const auto about = world.FindObjectsOfType<CustomerStateManager>().size();
      most = std::max(most, static_cast<int>(about));
    }
  }
  state.counters["most_customers"] = most;
  state.counters["bills"] = MoneyStacker::StackCount();
}

void BM_MoneyRestoreBurst(benchmark::State& state) {
  const int bills = static_cast<int>(state.range(0));
  double worstOfAll = 0;
  for (auto _ : state) {
    bench_support::LevelBench level;
    level.store->SetInt(StoreKeys::MoneyStacker, bills);
    if (!level.Load(state, kShippedFish)) return;
    double worst = 0;
    for (int i = 0; i < 40; ++i) {  // the first frame starts every flight; they take 0.5 s
      const auto start = std::chrono::steady_clock::now();
      level.world.Frame(kStep);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      worst = std::max(worst, took.count());
    }
    state.SetIterationTime(worst);
    worstOfAll = std::max(worstOfAll, worst);
    if (level.world.FindObjectOfType<MoneyStacker>()->PiledCount() != bills)
      state.SkipWithError("the pile was not rebuilt");
  }
  state.counters["bills"] = bills;
  state.counters["worst_ms"] = worstOfAll * 1e3;
}

}  // namespace

BENCHMARK(BM_CustomersAtWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoneyRestoreBurst)
    ->Arg(0)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_MAIN();
