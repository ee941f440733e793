// The one headless game that tests run, made as the program makes it: every engine and game
// type registered, a fresh world with the program's systems (physics, a silent audio mixer,
// input with a recording haptic device, scene loading) and an in-memory store lent to it (or one
// the test gives), a 720 x 1280 screen and a content folder of the test's own that catches the
// log. Frames run at a fixed
// step. GameTest is the same as a GoogleTest fixture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Key.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TempAssets.h"

namespace testing_support {

// A root object with the resource and events managers and an audio player, as every level
// scene has them.
inline constexpr const char* kManagers = R"({"name": "Managers", "components": [
  {"type": "GameEventsManager", "fields": {"gameStartEvent": "GameStartEvent"}},
  {"type": "GameResourceManager", "fields": {"cash": "Cash", "levelNumber": "LevelNumber",
    "levelResource": "CurrentLevel", "moneyRecource": "MoneyRecource"}},
  {"type": "AudioSource"},
  {"type": "AudioPlayer", "fields": {"audioSource": "Managers"}}]})";

enum class Content {
  Shipped,  // the shipped assets; scenes the test writes are loaded by their path
  Linked,   // the test's own folder, with the shipped data, templates, clips and sounds in it
  Own,      // the test's own folder alone
};

struct GameSetup {
  Content content = Content::Shipped;
  float step = kStep;
  engine::PrefsStore* store = nullptr;  // none: a fresh one in memory
};

class TestGame {
 public:
  explicit TestGame(GameSetup setup = {})
      : step(setup.step),
        store(setup.store ? setup.store : ownStore.get()),
        systems(engine::AddEngineSystems(world, {.store = store})) {
    engine::Screen::SetSize(720, 1280);
    input.SetHaptics(&haptics);
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    const std::filesystem::path shipped(SHORELINE_ASSET_DIR);
    if (setup.content == Content::Shipped) engine::Assets::SetFolder(shipped);
    if (setup.content == Content::Linked)
      for (const char* folder : {"data", "templates", "clips", "sounds"})
        std::filesystem::create_directory_symlink(shipped / folder, files.path() / folder);
  }

  // A scene by name (under the content folder's scenes/) or by the path of its file. A load that
  // fails fails the test with its message.
  bool Load(std::string_view scene) {
    const bool loaded = scenes.LoadScene(scene);
    EXPECT_TRUE(loaded) << scenes.lastError();
    return loaded;
  }
  // Writes a scene of these root objects (the items of a JSON list) and loads it.
  bool LoadObjects(const std::string& objects, const std::string& name = "Scene") {
    return Load(WriteScene(objects, name).string());
  }
  std::filesystem::path WriteScene(const std::string& objects, const std::string& name) {
    return files.Write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(step);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / step + 0.5f)); }

  // A finger down and up again on the next frame, at a screen point (pixels, y up).
  void Tap(engine::vec2 at) {
    using Type = engine::InputEvent::Type;
    input.Push({.type = Type::FingerDown, .position = at, .id = 0});
    Frames(1);
    input.Push({.type = Type::FingerUp, .position = at, .id = 0});
    Frames(1);
  }
  // A key held for one frame; it is released in the next.
  void Press(engine::Key key) {
    using Type = engine::InputEvent::Type;
    input.Push({.type = Type::KeyDown, .hasPosition = false, .key = key});
    Frames(1);
    input.Push({.type = Type::KeyUp, .hasPosition = false, .key = key});
  }
  // Scripted input at frames counted from the next one (1): "1 down 360 600\n2 move 360 700".
  void Script(std::string_view lines) {
    std::string script;
    const uint64_t now = engine::Time::frameCount();
    for (size_t at = 0; at < lines.size();) {
      size_t end = lines.find('\n', at);
      if (end == std::string_view::npos) end = lines.size();
      const std::string line(lines.substr(at, end - at));
      const size_t space = line.find(' ');
      script += "frame " + std::to_string(now + std::stoul(line.substr(0, space))) +
                line.substr(space) + "\n";
      at = end + 1;
    }
    input.SetScript(engine::ScriptedInput::Parse(script, "test"));
  }

  // How often a sound was started since `audio.CountClips()`: a clip by its name, a game sound
  // by its name with its variations ("Chop" counts "Chop.1" to "Chop.3").
  int Heard(std::string_view sound) const {
    int times = 0;
    for (const auto& [clip, count] : audio.clipsStarted())
      if (clip == sound ||
          (clip.starts_with(sound) && clip.size() == sound.size() + 2 && clip[sound.size()] == '.'))
        times += count;
    return times;
  }

  // An object of the active scene by its path from a root ("GameUI/HUD/Cash"); a missing one
  // fails the test.
  engine::GameObject& Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (engine::GameObject* root : world.ActiveScene().roots())
      if (root->name() == path.substr(0, slash)) {
        engine::Transform* found = slash == path.npos
                                       ? &root->transform()
                                       : root->transform().Find(path.substr(slash + 1));
        if (found) return found->gameObject();
      }
    ADD_FAILURE() << "no object " << path;
    throw std::runtime_error("no object " + std::string(path));
  }
  template <class T>
  T& Get(std::string_view path) {
    T* component = Find(path).GetComponent<T>();
    if (!component) {
      ADD_FAILURE() << "no such component on " << path;
      throw std::runtime_error("no such component on " + std::string(path));
    }
    return *component;
  }

  const float step;
  TempAssets files;  // the test's own content; catches the log
  std::unique_ptr<engine::PrefsStore> ownStore = engine::PrefsStore::InMemory();
  engine::PrefsStore* store;         // the world's save
  engine::RecordingHaptics haptics;  // what the player would feel; outlives the world
  engine::World world;
  engine::EngineSystems systems;
  engine::Physics& physics = systems.physics;
  engine::AudioMixer& audio = systems.audio;
  engine::InputSystem& input = systems.input;
  engine::SceneManager& scenes = systems.scenes;
};

struct GameTest : ::testing::Test, TestGame {
  explicit GameTest(GameSetup setup = {}) : TestGame(setup) {}
};

}  // namespace testing_support
