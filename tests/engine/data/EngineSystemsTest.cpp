// The frame's order with the engine's real systems, as the program makes them (and a recording
// one in the renderer's slot): a scripted key, a trigger, a sound, a destruction, a pause, a
// scene load and the store's commit all fall into one frame, each where World.h puts it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempAssets.h"

using namespace engine;
using testing_support::journal;
using testing_support::Take;
using Lines = std::vector<std::string>;

namespace {

// Hears every frame's mix.
struct NotingDevice final : AudioDevice {
  int sampleRate() const override { return 1000; }
  void Write(std::span<const float>) override { journal.push_back("audio.Write"); }
};

// Notes what it sees in each step of the frame; in its Update it asks for the next scene and
// destroys its neighbour; a pause writes to the store.
struct Watcher : Component {
  void Start() override {
    journal.push_back(Input::GetKeyDown(Key::C) ? "Start sees the key" : "Start sees no key");
  }
  void OnTriggerEnter(Collider&) override { journal.push_back("trigger enter"); }
  void Update() override {
    journal.push_back("Update");
    world().Get<SceneManager>()->LoadScene("Next");
    world().Destroy(*neighbour);
    StartRoutine(AtTheEnd());
  }
  void LateUpdate() override { journal.push_back("LateUpdate"); }
  void OnApplicationPause(bool) override {
    journal.push_back("Pause");
    Prefs::SetInt("paused", 1);
  }
  void OnDestroy() override { journal.push_back("the old scene ends"); }
  Routine AtTheEnd() {
    co_await EndOfFrame{};
    journal.push_back("routine at the frame's end");
  }
  GameObject* neighbour = nullptr;
};

struct Neighbour : Component {
  void OnDestroy() override { journal.push_back("neighbour destroyed"); }
};

// The next scene's one component.
struct Arrival : Component {
  void Awake() override {
    journal.push_back("the next scene wakes");
    Prefs::SetInt("arrived", 1);
  }
};

TEST(EngineSystemsTest, TheFrameRunsEverySystemWhereTheContractSaysAndTheStoreCommitsLast) {
  testing_support::TempAssets files;
  TypeRegistry::RegisterComponent<Arrival>("Arrival");
  files.Write("scenes/Next.json", R"({"objects": [{"name": "Arrival",
    "components": [{"type": "Arrival"}]}]})");
  test::TempFolder save;
  std::unique_ptr<PrefsStore> store = test::OpenStore(save.path());
  ASSERT_TRUE(store);

  World world;
  EngineSystems systems = AddEngineSystems(
      world, {.audioDevice = std::make_unique<NotingDevice>(), .store = store.get()});
  world.Add<testing_support::RecordingSystem<SystemSlot::Render>>();
  systems.input.SetScript(
      ScriptedInput::Parse("frame 1 key c\nframe 1 pause\nframe 1 quit\n", "test"));
  GameObject& watcher = world.CreateObject("Watcher");
  watcher.AddComponent<KinematicBody>();
  watcher.AddComponent<SphereCollider>().isTrigger = true;
  watcher.AddComponent<AudioListener>();
  watcher.AddComponent<Watcher>().neighbour = &world.CreateObject("Neighbour");
  watcher.GetComponent<Watcher>()->neighbour->AddComponent<Neighbour>();
  world.CreateObject("Crate").AddComponent<BoxCollider>();
  Take();

  world.Frame(0.025f);  // one physics step
  EXPECT_EQ(Take(),
            (Lines{"render.ReadInput", "Start sees the key", "trigger enter", "render.FixedStep",
                   "Update", "LateUpdate", "audio.Write", "render.Render",
                   "routine at the frame's end", "neighbour destroyed", "Pause", "render.Pause",
                   "the old scene ends", "the next scene wakes", "render.EndFrame"}));
  EXPECT_TRUE(systems.input.quitRequested());

  store.reset();  // its end commits nothing: what the file holds, the frame committed
  EXPECT_EQ(files.TakeLog(), Lines{}) << "the frame left nothing uncommitted";
  std::unique_ptr<PrefsStore> reopened = test::OpenStore(save.path());
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("paused"), 1);
  EXPECT_EQ(reopened->GetInt("arrived"), 1) << "the commit came after the scene load";
}

}  // namespace
