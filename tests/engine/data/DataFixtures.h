// Types for the tests of scene files, copies and the dump: one component with a field of every
// kind, a data asset, and a probe that notes its lifecycle in the shared journal (Recorder.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/Recorder.h"

namespace data_test {

using namespace engine;

enum class Mood { Calm, Fleeing };
// The names stand in the order of the enumerators, so a new mood needs its name at the same place.
// The argument's value is not used; its type picks the overload.
constexpr auto EnumNames(Mood) { return std::array{"Calm", "Fleeing"}; }

struct Wave {
  int count = 0;
  float delay = 0;
  // The same kind of visitor walks nested values, so a list of waves needs no code beyond this.
  void Fields(FieldVisitor& v) {
    v.Field("count", count);
    v.Field("delay", delay);
  }
};

struct Tuning : DataAsset {
  float speed = 1;
  // A template can name this asset in turn, as Crate does in InstantiateTest.cpp, so the two may
  // refer to each other in a circle.
  const Template* prefab = nullptr;
  void Fields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("prefab", prefab);
  }
};

struct Note : DataAsset {};

struct Everything : Component {
  bool flag = false;
  int count = 0;
  uint32_t mask = 0;
  float speed = 0;
  std::string label;
  vec2 size{0};
  vec3 offset{0};
  // The w part comes first in this constructor, so this is the rotation that turns nothing.
  quat turn{1, 0, 0, 0};
  Color tint;
  Mood mood = Mood::Calm;
  Curve curve;
  Ref<GameObject> target;
  // Points at a component, not at an object; a file still names it by the path of the object that
  // carries it.
  Ref<Everything> partner;
  // Copies of the component share this asset, while the references to objects above are led into
  // the copy when their target was copied too.
  Tuning* tuning = nullptr;
  const Template* prefab = nullptr;
  std::vector<int> counts;
  std::vector<Wave> waves;
  std::vector<Ref<GameObject>> stops;
  int runTime = 0;  // set while playing, not in files

  // `runTime` has no line here, so a copy of a live component does not take it over and starts at
  // 0.
  void Fields(FieldVisitor& v) {
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("mask", mask);
    v.Field("speed", speed);
    v.Field("label", label);
    v.Field("size", size);
    v.Field("offset", offset);
    v.Field("turn", turn);
    v.Field("tint", tint);
    v.Field("mood", mood);
    v.Field("curve", curve);
    v.Field("target", target);
    v.Field("partner", partner);
    v.Field("tuning", tuning);
    v.Field("prefab", prefab);
    v.Field("counts", counts);
    v.Field("waves", waves);
    v.Field("stops", stops);
  }
};

using testing_support::journal;

// Notes "label.Awake", "label.Start" and "label.OnDestroy".
struct Probe : Component {
  std::string label;
  int priority = 0;
  // Lower numbers wake and start first among components created together, so -1 comes before the
  // default 0.
  int CreationPriority() const override { return priority; }
  void Fields(FieldVisitor& v) {
    v.Field("label", label);
    v.Field("priority", priority);
  }
  // These four cover a text, a whole number, a fraction and no argument. Scale's note has six
  // decimals, as std::to_string writes them: 0.5 becomes "0.500000".
  void Say(std::string text) { journal.push_back(label + ".Say(" + text + ")"); }
  void Count(int n) { journal.push_back(label + ".Count(" + std::to_string(n) + ")"); }
  void Scale(float f) { journal.push_back(label + ".Scale(" + std::to_string(f) + ")"); }
  void Wake() { journal.push_back(label + ".Wake"); }

 protected:
  void Awake() override { journal.push_back(label + ".Awake"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Must run before a file that names one of these types is loaded. The fixture in
// InstantiateTest.cpp calls it for each test, so registering a type again has to be harmless.
inline void RegisterFixtureTypes() {
  TypeRegistry::RegisterComponent<Everything>("Everything");
  TypeRegistry::RegisterComponent<Probe>("Probe")
      .Method("Say", &Probe::Say)
      .Method("Count", &Probe::Count)
      .Method("Scale", &Probe::Scale)
      .Method("Wake", &Probe::Wake);
  TypeRegistry::RegisterAsset<Tuning>("Tuning");
  TypeRegistry::RegisterAsset<Note>("Note");
}

// Empties the journal as well as returning it, so a bare call throws away the notes so far.
inline std::vector<std::string> TakeJournal() { return testing_support::Take(); }

}  // namespace data_test
