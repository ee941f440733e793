// The restaurant level run headless at the busy end of the game loop.
//
// BM_CustomersAtWork: a frame of the level with 30 customers about, the chef cooking for a full
// rail and a pile of 2,000 bills: the customers walk in, wait for a chair, eat at the rail's
// ten seats and queue at the cashier (20 restored ones stand there at the start); every 12 s
// the player steps up to the till for half a second, the queue pays and walks out, and new
// customers are called in to keep the crowd at 30. Target: at most 0.5 ms a frame, averaged
// over the cycle.
//
// BM_MoneyRestoreBurst: a restart with a pile of 2,000 bills, which all start their flight onto
// the pile in the frame after the load; its worst frame (of the flights' half second) is the
// time reported. Target: under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/core/StoreKeys.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/MoneyStacker.h"
#include "engine/anim/Animator.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"
#include "game/player/PlayerData.h"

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

void BM_CustomersAtWork(benchmark::State& state) {
  Register();
  auto store = PrefsStore::InMemory();
  store->SetInt(StoreKeys::MoneyStacker, 2000);
  store->SetInt("Level1Rail", 16);                    // every plate carries a dish
  store->SetInt(StoreKeys::ChefStation("Sardine"), 300);  // the chef cooks on and on
  std::string queue = R"({"customerData":[)";
  for (int i = 0; i < 20; ++i) {
    if (i) queue += ',';
    queue += R"({"BillAmount":20})";
  }
  queue += "]}";
  store->SetString(StoreKeys::CustomerSpawner, queue);
  Random::InitState(1);
  World world;
  SceneManager& scenes = AddEngineSystems(world, {.store = store.get()}).scenes;
  if (!scenes.LoadScene("Level1")) {
    state.SkipWithError("Level1 does not load");
    return;
  }
  // The waves come no more: the crowd is kept at 30 by calling customers in, as the tutorial
  // does, so those who find every chair taken wait at the entrance.
  CustomerSpawner* spawner = nullptr;
  for (CustomerSpawner* each : world.FindObjectsOfType<CustomerSpawner>()) {
    each->Pause();
    if (each->foodCustomer->name == "customers/Customer") spawner = each;
  }
  world.ForEachObject([](GameObject& object) {
    for (auto& component : object.components()) CallMethod(*component, "TapToStart");
  });
  Transform& player = PlayerData::instance->transform();
  const vec3 away = player.Position(), till(12, 0, -22);
  constexpr int kCycle = 60 * 12, kAtTill = 30;
  // A quick cook and a fast rail: dishes come as fast as ten seats eat them.
  for (Chef* chef : world.FindObjectsOfType<Chef>()) chef->cookDuration = 0.3f;
  for (RailManager* rail : world.FindObjectsOfType<RailManager>())
    if (auto* plates = rail->transform().Find("Plates"))
      plates->gameObject().GetComponent<Animator>()->SetFloat("RotationSpeed", 4);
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
    if (frames % 60 == 0)
      most = std::max(most, static_cast<int>(world.FindObjectsOfType<CustomerStateManager>().size()));
  }
  state.counters["most_customers"] = most;
  state.counters["bills"] = MoneyStacker::StackCount();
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

BENCHMARK(BM_CustomersAtWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoneyRestoreBurst)->Arg(0)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
