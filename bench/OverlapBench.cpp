// The overlap scene: N sphere triggers of radius 0.5 at random points of a 100 x 5 x 100 box,
// each moved by a random step of up to 0.1 on x and z at every physics step (1/60 s), with the
// overlapping pairs they report counted. One frame holds one step. Target for N = 1,000: at
// least 20 times faster than the peer engine's same scene, measured in the same run
// (scripts/peer-compare); for N = 5,000, at most 1.6 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;

struct PairCounter : Component {
  void OnTriggerEnter(Collider&) override { ++reports; }
  void OnTriggerStay(Collider&) override { ++reports; }
  static inline long reports = 0;  // each pair is told to both of its objects
};

// Jitters every sphere once a frame, so each physics step (one a frame) finds them moved.
struct Jitter : Component {
  void Update() override {
    for (Transform* t : spheres) {
      float dx = Random::Range(-0.1f, 0.1f);
      float dz = Random::Range(-0.1f, 0.1f);
      vec3 p = t->Position() + vec3(dx, 0, dz);
      t->SetPosition({std::clamp(p.x, 0.f, 100.f), p.y, std::clamp(p.z, 0.f, 100.f)});
    }
  }
  std::vector<Transform*> spheres;
};

void BM_OverlapScene(benchmark::State& state) {
  Random::InitState(1);
  World world;
  Time::SetFixedDeltaTime(kStep);
  AddEngineSystems(world);
  Jitter& jitter = world.CreateObject("Jitter").AddComponent<Jitter>();
  for (int i = 0; i < state.range(0); ++i) {
    GameObject& o = world.CreateObject("sphere");
    o.transform().SetPosition(
        {Random::Range(0.f, 100.f), Random::Range(0.f, 5.f), Random::Range(0.f, 100.f)});
    o.AddComponent<SphereCollider>().isTrigger = true;
    o.AddComponent<KinematicBody>();
    o.AddComponent<PairCounter>();
    jitter.spheres.push_back(&o.transform());
  }
  for (int i = 0; i < 60; ++i) world.Frame(kStep);  // warm-up
  PairCounter::reports = 0;
  for (auto _ : state) world.Frame(kStep);
  state.counters["pairs_per_frame"] =
      static_cast<double>(PairCounter::reports) / 2 / static_cast<double>(state.iterations());
}
// 300 frames per repetition, as the peer measurement does; the median is the figure.
BENCHMARK(BM_OverlapScene)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
