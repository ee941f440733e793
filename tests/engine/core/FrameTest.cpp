// The frame contract of World.h as a whole: a recording system in every slot of the table (made
// in the reverse of the table's order) and a component whose hooks, routines and destruction
// all fall into one frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::journal;
using testing_support::Recorder;
using testing_support::RecordingSystem;
using testing_support::Take;
using Lines = std::vector<std::string>;

namespace {

// One fixed physics step in the first frame.
constexpr float kFrameStep = 0.025f;

// Waits a frame, then for the frame's end; destroys its object in its Update.
struct Player : Recorder {
  Player() : Recorder("c") {}
  void Update() override {
    Recorder::Update();
    world().Destroy(gameObject());
  }
  Routine Waits() {
    co_await NextFrame{};
    journal.push_back("routine after a frame");
    co_await EndOfFrame{};
    journal.push_back("routine at the frame's end");
  }

 protected:
  void Start() override {
    Recorder::Start();
    StartRoutine(Waits());
  }
};

// Every system's note of a phase, in table order, after `before`.
Lines Phase(const char* phase, Lines before = {}) {
  for (const char* name : RecordingSystem<SystemSlot::Input>::kNames)
    before.push_back(std::string(name) + "." + phase);
  return before;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct FrameTest : ::testing::Test {
  FrameTest() {
    world->Add<RecordingSystem<SystemSlot::Store>>();
    world->Add<RecordingSystem<SystemSlot::Notifications>>();
    world->Add<RecordingSystem<SystemSlot::Render>>();
    world->Add<RecordingSystem<SystemSlot::Scenes>>();
    world->Add<RecordingSystem<SystemSlot::Tools>>();
    world->Add<RecordingSystem<SystemSlot::Audio>>();
    world->Add<RecordingSystem<SystemSlot::Physics>>();
    world->Add<RecordingSystem<SystemSlot::Input>>();
    Take();
  }
  std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(FrameTest, EveryPhaseRunsTheSystemsInTableOrderAroundTheComponentsHooks) {
  world->CreateObject("c").AddComponent<Player>();
  EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));

  world->Frame(kFrameStep);
  EXPECT_EQ(Take(), Join({Phase("ReadInput"),
                          {"c.Start"},
                          Phase("FixedStep"),
                          {"c.Update", "routine after a frame", "c.LateUpdate"},
                          Phase("Render"),
                          {"routine at the frame's end", "c.OnDisable", "c.OnDestroy"},
                          Phase("EndFrame")}));
}

TEST_F(FrameTest, AppEventsReachTheComponentsFirstAndTheWorldsEndEndsItsSystemsAfterItsScenes) {
  world->CreateObject("c").AddComponent<Recorder>("c");
  Take();
  world->ApplicationPause(true);
  world->ApplicationQuit();
  EXPECT_EQ(Take(), Join({Phase("Pause", {"c.Pause"}), Phase("Quit", {"c.Quit"})}));

  world.reset();
  EXPECT_EQ(Take(), (Lines{"c.OnDisable", "c.OnDestroy", "store.ends", "notifications.ends",
                           "render.ends", "scenes.ends", "tools.ends", "audio.ends",
                           "physics.ends", "input.ends"}));
}

// Another kind of system for the input slot.
struct OtherInput final : WorldSystem {
  static constexpr SystemSlot kSlot = SystemSlot::Input;
  explicit OtherInput(World&) {}
};

TEST_F(FrameTest, ASystemReplacesTheOneInItsSlotAndGetFindsOnlyItsOwnType) {
  EXPECT_NE(world->Get<RecordingSystem<SystemSlot::Input>>(), nullptr);
  OtherInput& other = world->Add<OtherInput>();
  EXPECT_EQ(Take(), (Lines{"input.ends"}));
  EXPECT_EQ(world->Get<OtherInput>(), &other);
  EXPECT_EQ(world->Get<RecordingSystem<SystemSlot::Input>>(), nullptr);

  {
    RecordingSystem<SystemSlot::Input> lent(*world);
    world->Lend(lent);
    EXPECT_EQ(world->Get<RecordingSystem<SystemSlot::Input>>(), &lent);
    EXPECT_EQ(world->Get<OtherInput>(), nullptr) << "the world's own ended with the lending";
  }
  EXPECT_EQ(Take(), (Lines{"input.ends"}));
  EXPECT_EQ(world->Get<RecordingSystem<SystemSlot::Input>>(), nullptr)
      << "a lent system that ends leaves the table";
  world->Frame(kFrameStep);
  EXPECT_EQ(Take()[0], "physics.ReadInput") << "an empty slot is passed over";
}

}  // namespace
