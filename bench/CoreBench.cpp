// Frame cost of the engine core: Update dispatch, routine resumes, event raises, and the arcs
// scene (10,000 objects each flying its own cubic Bézier arc).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Simulated seconds handed to World::Frame on each call; it sets how far the arcs move per frame,
// not how long the benchmark waits.
constexpr float kStep = 1.f / 60.f;

// Update does almost nothing, so the measured frame time is nearly all the cost of reaching it.
struct Counter : Component {
  void Update() override { ++ticks; }
  int ticks = 0;
};

struct Waiter : Component {
  // Never finishes: each resume adds one tick and suspends again at co_await, so a started routine
  // costs one resume per frame for the whole run.
  Routine EveryFrame() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  int ticks = 0;
};

// Per-item cost: time of one frame divided by the number of items it served.
void ReportPerItem(benchmark::State& state, int items) {
  state.SetItemsProcessed(state.iterations() * items);
  // kIsRate with kInvert gives elapsed time divided by items served. For example, 100 frames of
  // 10,000 items in 0.05 s give 0.05 / 1,000,000 = 5e-8 s, which the console shows as 50n.
  state.counters["ns_per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * items,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UpdateDispatch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World world;
  for (int i = 0; i < n; ++i) world.CreateObject("c").AddComponent<Counter>();
  // One frame runs before the timed loop, so work done only on a first frame stays out of the
  // figure.
  world.Frame(kStep);
  for (auto _ : state) world.Frame(kStep);
  ReportPerItem(state, n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

void BM_RoutineResume(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World world;
  for (int i = 0; i < n; ++i) {
    auto& w = world.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.EveryFrame());
  }
  world.Frame(kStep);
  for (auto _ : state) world.Frame(kStep);
  ReportPerItem(state, n);
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

struct Listener : Component {
  void OnValue(int v) { sum += v; }
  int sum = 0;
};

void BM_EventRaiseOneHandler(benchmark::State& state) {
  World world;
  auto& listener = world.CreateObject("l").AddComponent<Listener>();
  Event<int> event;
  // The event is declared after the world and so is destroyed before it. Raise is called directly,
  // with no world frame inside the timing.
  event.Add(&listener, &Listener::OnValue);
  for (auto _ : state) {
    event.Raise(1);
    // Makes the compiler treat the sum as used, so the handler's additions cannot be dropped.
    benchmark::DoNotOptimize(listener.sum);
  }
}
BENCHMARK(BM_EventRaiseOneHandler);

void BM_EventRaiseNoHandler(benchmark::State& state) {
  Event<int> event;
  for (auto _ : state) {
    event.Raise(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EventRaiseNoHandler);

// ---- the arcs scene

struct ArcFlyer : Component {
  vec3 p0, p1, p2, p3;
  float t = 0, speed = 0;
  void Update() override {
    t += speed * Time::deltaTime();
    // One subtraction is enough because a frame adds at most 1 x 1/60 to t: 0.99 becomes about
    // 1.007 and wraps to 0.007. A speed above 60 would need more than this.
    if (t >= 1.f) t -= 1.f;
    float u = 1.f - t;
    // The four weights sum to 1, so the point stays within the hull of p0 to p3. At t = 0.5 they
    // are 0.125, 0.375, 0.375 and 0.125; at t = 0 only p0 counts.
    transform().SetLocalPosition(u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 +
                                 t * t * t * p3);
  }
};

vec3 RandomPoint() {
  // Braces evaluate left to right, so x, y and z take their random draws in a fixed order.
  return {Random::Range(0.f, 100.f), Random::Range(0.f, 5.f), Random::Range(0.f, 100.f)};
}

void BM_ArcsScene(benchmark::State& state) {
  // A fixed seed gives each repetition the same arcs. Adding or reordering draws below changes the
  // scene, and with it the comparison with earlier figures.
  Random::InitState(1);
  World world;
  for (int i = 0; i < 10000; ++i) {
    auto& arc = world.CreateObject("arc").AddComponent<ArcFlyer>();
    arc.p0 = RandomPoint();
    arc.p1 = RandomPoint();
    arc.p2 = RandomPoint();
    arc.p3 = RandomPoint();
    arc.speed = Random::Range(0.2f, 1.f);
  }
  for (int i = 0; i < 60; ++i) world.Frame(kStep);  // warm-up
  for (auto _ : state) world.Frame(kStep);
}
// 300 frames per repetition, as the peer measurement does; the median is the figure.
BENCHMARK(BM_ArcsScene)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
