// What a pool saves over copying and destroying: a frame in which 200 money bills (the level's
// bill: one mesh) appear and go again.
//
// BM_CopyAndDestroy: each bill copied from its template and destroyed at the frame's end.
// BM_PooledGetAndReturn: the same bill as a PooledEntity, taken from its pool and disabled,
// which hands it back (the pool holds enough copies after the first frame).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/pools/Pool.h"
#include "game/pools/PooledEntity.h"

using namespace engine;

namespace {

constexpr int kBills = 200;
constexpr float kStep = 1.f / 60.f;

// A content folder of the bench's own with the two bills and an empty scene.
struct Stage {
  Stage() {
    std::string pattern = std::filesystem::temp_directory_path() / "shoreline-pool-XXXXXX";
    if (mkdtemp(pattern.data())) folder = pattern;
    Write(
        "templates/Bill.json",
        R"({"name": "Bill", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Money_Bill"}}]})");
    Write("templates/PooledBill.json", R"({"name": "PooledBill", "components": [
      {"type": "PooledEntity", "fields": {"initialPoolSize": 256}},
      {"type": "MeshRenderer", "fields": {"mesh": "Money_Bill"}}]})");
    Write("scenes/Empty.json", R"({"objects": []})");
    RegisterEngineTypes();
    RegisterGameTypes();
    Assets::Reset();
    Assets::SetFolder(folder);
    AddEngineSystems(world, {.store = store.get()});
    loaded = world.Get<SceneManager>()->LoadScene("Empty");
    Pool::InitPool();
  }
  ~Stage() {
    Assets::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void Write(const std::string& relative, const char* text) {
    std::filesystem::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative) << text;
  }

  std::filesystem::path folder;
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  World world;
  bool loaded = false;
};

void BM_CopyAndDestroy(benchmark::State& state) {
  Stage stage;
  if (!stage.loaded) return state.SkipWithError("the bench's scene does not load");
  const Template& bill = Assets::LoadTemplate("Bill");
  Transform& pile = stage.world.CreateObject("Pile").transform();
  for (auto _ : state) {
    for (int i = 0; i < kBills; ++i) Destroy(Instantiate(bill, &pile));
    stage.world.Frame(kStep);
  }
  state.SetItemsProcessed(state.iterations() * kBills);
}
BENCHMARK(BM_CopyAndDestroy)->Unit(benchmark::kMicrosecond);

void BM_PooledGetAndReturn(benchmark::State& state) {
  Stage stage;
  if (!stage.loaded) return state.SkipWithError("the bench's scene does not load");
  const Template& bill = Assets::LoadTemplate("PooledBill");
  Transform& pile = stage.world.CreateObject("Pile").transform();
  std::vector<PooledEntity*> out(kBills);
  for (auto _ : state) {
    for (int i = 0; i < kBills; ++i) out[i] = PooledEntity::Get<PooledEntity>(bill, &pile, true);
    for (PooledEntity* copy : out) copy->gameObject().SetActive(false);
    stage.world.Frame(kStep);
  }
  state.SetItemsProcessed(state.iterations() * kBills);
}
BENCHMARK(BM_PooledGetAndReturn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
