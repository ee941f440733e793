// Physics cost: one fixed step of a busy field (2,000 moving spheres, 500 triggers over
// 200 x 200, target at most 1 ms) and one ray cast among 5,000 static boxes (at most 2 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalfField = 100;

// Sits on the zones alone, one count per zone. Enter and stay both add one, so a ball that spends
// five steps inside a zone counts five times, which is what a per-step figure needs.
struct ContactCounter : Component {
  void OnTriggerEnter(Collider&) override { ++contacts; }
  void OnTriggerStay(Collider&) override { ++contacts; }
  long contacts = 0;
};

// Braces evaluate left to right, so x is drawn before z and a fixed seed gives the same field on
// each run.
vec3 FieldPoint(float y) {
  return {Random::Range(-kHalfField, kHalfField), y, Random::Range(-kHalfField, kHalfField)};
}

void BM_PhysicsStep(benchmark::State& state) {
  Random::InitState(1);
  World world;
  Physics& physics = AddEngineSystems(world).physics;
  ContactCounter* counter = nullptr;
  for (int i = 0; i < 500; ++i) {
    GameObject& zone = world.CreateObject("zone");
    zone.transform().SetPosition(FieldPoint(1));
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {Random::Range(2.f, 6.f), 2, Random::Range(2.f, 6.f)};
    counter = &zone.AddComponent<ContactCounter>();
  }
  struct Mover {
    Transform* transform;
    vec3 velocity;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < 2000; ++i) {
    GameObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition(FieldPoint(1));
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<KinematicBody>();
    vec2 heading = Random::insideUnitCircle() * 3.f;
    movers.push_back({&ball.transform(), {heading.x, 0, heading.y}});
  }
  // The timed unit is the move of every ball plus one physics step, called directly so that no
  // other frame work is measured.
  auto step = [&] {
    for (Mover& m : movers) {
      vec3 p = m.transform->Position() + m.velocity * kStep;
      // The position past the edge is still written and only the velocity turns. At up to 3 units
      // a second a step covers at most 0.06, so a ball at 100.03 heading out at full speed is back
      // at 99.97 a step later.
      if (std::abs(p.x) > kHalfField) m.velocity.x = -m.velocity.x;
      if (std::abs(p.z) > kHalfField) m.velocity.z = -m.velocity.z;
      m.transform->SetPosition(p);
    }
    physics.FixedStep(kStep);
  };
  for (int i = 0; i < 100; ++i) step();  // warm-up: cells and contact lists at their size
  long contactsBefore = 0;
  for (ContactCounter* c : world.FindObjectsOfType<ContactCounter>()) contactsBefore += c->contacts;
  for (auto _ : state) step();
  // Starting from minus the warm-up total leaves only the contacts of the timed steps: 1,000
  // before and 1,500 after gives 500.
  long contacts = -contactsBefore;
  for (ContactCounter* c : world.FindObjectsOfType<ContactCounter>()) contacts += c->contacts;
  state.counters["trigger_contacts_per_step"] =
      static_cast<double>(contacts) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Random::InitState(2);
  World world;
  Physics& physics = AddEngineSystems(world).physics;
  for (int i = 0; i < 5000; ++i) {
    GameObject& crate = world.CreateObject("crate");
    crate.transform().SetPosition(FieldPoint(Random::Range(0.f, 2.f)));
    crate.transform().SetEulerAngles({0, Random::Range(0.f, 360.f), 0});
    crate.AddComponent<BoxCollider>().size = {Random::Range(0.5f, 3.f), Random::Range(0.5f, 3.f),
                                              Random::Range(0.5f, 3.f)};
  }
  // No frame or fixed step runs in this benchmark, so the poses set above are handed to physics
  // here, ahead of the timing.
  physics.SyncTransforms();
  struct Ray {
    vec3 origin, direction;
  };
  std::vector<Ray> rays(1024);
  for (Ray& ray : rays) {
    // The small offset keeps a draw of exactly zero from being normalized into NaN.
    vec2 heading = glm::normalize(Random::insideUnitCircle() + vec2(1e-3f, 0));
    ray = {FieldPoint(Random::Range(0.2f, 2.f)),
           glm::normalize(vec3(heading.x, Random::Range(-0.1f, 0.1f), heading.y))};
  }
  size_t next = 0;
  long hits = 0;
  for (auto _ : state) {
    // The mask wraps the index only because 1,024 is a power of two: 1,024 & 1,023 is 0. Another
    // size would need a modulo.
    const Ray& ray = rays[next++ & (rays.size() - 1)];
    RaycastHit hit;
    hits += physics.Raycast(ray.origin, ray.direction, 100, kAllLayers, hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
