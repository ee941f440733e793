// Frame cost of the feel layers: animators stepping their state clips (a crowd of customers),
// a screen canvas laid out and hit by the pointer, and the mixer with many sounds at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/EngineSystems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/SummingDevice.h"

using namespace engine;
using testing_support::SummingDevice;

namespace {

constexpr float kStep = 1.f / 60.f;
using Json = nlohmann::ordered_json;

// Per-item cost: time of one frame divided by the number of items it served.
void ReportPerItem(benchmark::State& state, int items) {
  state.SetItemsProcessed(state.iterations() * items);
  state.counters["ns_per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * items,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each animator walks a looping clip that turns two limbs and bobs the body.
void BM_AnimatorStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto walk = std::make_shared<const AnimationClip>(ReadClip(Json::parse(R"({
      "length": 0.8, "loop": true, "tracks": {
        "": {"position": {"y": [[0, 0], [0.4, 0.1], [0.8, 0]]}},
        "ArmL": {"rotation": {"x": [[0, -30], [0.4, 30], [0.8, -30]]}},
        "ArmR": {"rotation": {"x": [[0, 30], [0.4, -30], [0.8, 30]]}}}})"),
                                                             "Walk"));
  auto graph = std::make_shared<const AnimatorController>(
      ReadController(Json::parse(R"({"parameters": [{"name": "IsWalking", "type": "bool"}],
                      "states": [{"name": "Walk", "clip": "Walk"}]})"),
                     "customer", [&](std::string_view) { return walk; }));
  World world;
  for (int i = 0; i < n; ++i) {
    GameObject& body = world.CreateObject("customer");
    world.CreateObject("ArmL", &body.transform());
    world.CreateObject("ArmR", &body.transform());
    body.AddComponent<Animator>().SetController(graph);
  }
  world.Frame(kStep);
  for (auto _ : state) world.Frame(kStep);
  ReportPerItem(state, n);
}
BENCHMARK(BM_AnimatorStep)->Arg(1000);

// A grid of nested widgets, laid out and hit once per frame.
void BM_CanvasLayoutAndHit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World world;
  GameObject& hud = world.CreateObject("hud");
  Canvas& canvas = hud.AddComponent<Canvas>();
  for (int i = 0; i < n / 2; ++i) {
    GameObject& cell = world.CreateObject("cell", &hud.transform());
    auto& r = cell.AddComponent<RectTransform>();
    r.anchorMin = r.anchorMax = {(i % 20) / 20.f, (i / 20) / 20.f};
    cell.AddComponent<UIImage>();
    GameObject& icon = world.CreateObject("icon", &cell.transform());
    icon.AddComponent<RectTransform>().SetOffsets(vec2(4), vec2(-4));
    icon.AddComponent<UIImage>();
  }
  canvas.Layout();
  for (auto _ : state) benchmark::DoNotOptimize(WidgetAt({360, 640}));
  ReportPerItem(state, n);
}
BENCHMARK(BM_CanvasLayoutAndHit)->Arg(1000);

// Sounds of a busy moment, all heard: a frame mixes 800 samples of each.
void BM_MixerFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World world;
  AddEngineSystems(world, {.audioDevice = std::make_unique<SummingDevice>()});
  world.CreateObject("ears").AddComponent<AudioListener>();
  auto hum = AudioClip::Chirp("hum", 200, 400, 1.0f);
  for (int i = 0; i < n; ++i) {
    auto& source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = hum;
    source.loop = true;
    source.Play();
  }
  world.Frame(kStep);
  for (auto _ : state) world.Frame(kStep);
  ReportPerItem(state, n);
}
BENCHMARK(BM_MixerFrame)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
