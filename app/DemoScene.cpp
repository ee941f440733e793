/*
 * Builds a small scene whose components act by themselves once the world runs frames, and report
 * through the log. The harbour object is the parent of the buoys, and its component later picks
 * one of them to carry a gull, which removes itself after a while.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

using namespace engine;

namespace {

std::string Format(const char* format, auto... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

class Buoy : public Component {
 public:
  void Update() override {
    phase_ += Time::deltaTime() * 2.f;
    vec3 p = transform().LocalPosition();
    // The height is set from the phase, not added to, so it stays within 0.25 of zero and cannot
    // drift. At 2 radians a second one bob takes about 3.14 s.
    transform().SetLocalPosition({p.x, 0.25f * std::sin(phase_), p.z});
  }
  void OnDestroy() override {
    vec3 p = transform().Position();
    Log(Format("demo: %s rests at (%.2f, %.2f, %.2f)", name().c_str(), p.x, p.y, p.z));
  }

 private:
  float phase_ = Random::Range(0.f, 6.28f);
};

class Lighthouse : public Component {
 protected:
  void Start() override { StartRoutine(Flash()); }

 private:
  Routine Flash() {
    // The loop has no end of its own. The wait comes first, so the first flash is due 1.5 s after
    // Start.
    for (int flash = 1;; ++flash) {
      co_await Seconds(1.5f);
      Log(Format("demo: t=%.2f lighthouse flash %d", Time::time(), flash));
    }
  }
};

// Must be created under a parent, whose name Start reads.
class Gull : public Component {
 protected:
  void Start() override {
    Log(Format("demo: t=%.2f a gull lands on %s", Time::time(),
               transform().Parent()->gameObject().name().c_str()));
    world().Destroy(gameObject(), 2.5f);
  }
  void OnDestroy() override { Log(Format("demo: t=%.2f the gull flies off", Time::time())); }
};

class Harbour : public Component {
 protected:
  void Awake() override {
    int launches = Prefs::GetInt("DemoLaunches") + 1;
    Prefs::SetInt("DemoLaunches", launches);
    Log(Format("demo: the harbour opens (launch %d on this save)", launches));
  }
  void Start() override {
    Invoke([this] { SpawnGull(); }, 1.f);
  }

 private:
  void SpawnGull() {
    // Counts on Range leaving out its upper bound: three buoys give index 0, 1 or 2. The harbour
    // needs at least one child.
    Transform& buoy = transform().GetChild(Random::Range(0, int(transform().ChildCount())));
    world().CreateObject("Gull", &buoy).AddComponent<Gull>();
  }
};

}  // namespace

void BuildDemoScene(World& world) {
  world.SetActiveScene(world.CreateScene("Harbour"));
  GameObject& harbour = world.CreateObject("Harbour");
  for (int i = 0; i < 3; ++i) {
    GameObject& buoy = world.CreateObject("Buoy" + std::to_string(i + 1), &harbour.transform());
    // Puts the buoys at x = -3, 0 and 3.
    buoy.transform().SetLocalPosition({i * 3.f - 3.f, 0, 6});
    buoy.AddComponent<Buoy>();
  }
  world.CreateObject("Lighthouse").AddComponent<Lighthouse>();
  harbour.AddComponent<Harbour>();
}
