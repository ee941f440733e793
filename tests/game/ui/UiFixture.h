// A world for the interface's tests: every engine and game type, an in-memory store, a
// 720 × 1280 screen and an input system that takes taps. The content folder is the test's own,
// for its scenes, with the shipped data, templates and clips linked in. kManagers gives a
// scene its resource and events managers and an audio player.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/core/GameUIPanelsManager.h"
#include "tests/support/TempAssets.h"

namespace ui_test {

using namespace engine;

inline constexpr const char* kManagers = R"({"name": "Managers", "components": [
  {"type": "GameEventsManager", "fields": {"gameStartEvent": "GameStartEvent"}},
  {"type": "GameResourceManager", "fields": {"cash": "Cash", "levelNumber": "LevelNumber",
    "levelResource": "CurrentLevel", "moneyRecource": "MoneyRecource"}},
  {"type": "AudioSource"},
  {"type": "AudioPlayer", "fields": {"audioSource": "Managers"}}]})";

struct UiFixture : ::testing::Test {
  static constexpr float kStep = 1.f / 60;

  UiFixture() {
    RegisterEngineTypes();
    RegisterGameTypes();
    Screen::SetSize(720, 1280);
    for (const char* shipped : {"data", "templates", "clips"})
      std::filesystem::create_directory_symlink(
          std::filesystem::path(SHORELINE_ASSET_DIR) / shipped, files.path() / shipped);
  }
  // Writes scenes/<name>.json with these root objects (a JSON list's items) and loads it.
  bool Load(const std::string& objects, const std::string& name = "Scene") {
    Write(objects, name);
    return scenes.LoadScene(name);
  }
  void Write(const std::string& objects, const std::string& name) {
    files.Write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }
  // A finger down and up again on the next frame, at a screen point (pixels, y up).
  void Tap(vec2 at) {
    input.Push({.type = InputEvent::Type::FingerDown, .position = at, .id = 0});
    Frames(1);
    input.Push({.type = InputEvent::Type::FingerUp, .position = at, .id = 0});
    Frames(1);
  }
  GameObject& Find(std::string_view path) {
    auto slash = path.find('/');
    for (GameObject* root : world.ActiveScene().roots())
      if (root->name() == path.substr(0, slash)) {
        Transform* found = slash == path.npos ? &root->transform()
                                              : root->transform().Find(path.substr(slash + 1));
        if (found) return found->gameObject();
      }
    ADD_FAILURE() << "no object " << path;
    throw std::runtime_error("no object");
  }
  template <class T>
  T& Get(std::string_view path) {
    T* component = Find(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component");
    return *component;
  }

  testing_support::TempAssets files;  // the test's own scenes; catches the log
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  World world;
  EngineSystems systems = AddEngineSystems(world, {.store = store.get()});
  SceneManager& scenes = systems.scenes;
  InputSystem& input = systems.input;
};

}  // namespace ui_test
