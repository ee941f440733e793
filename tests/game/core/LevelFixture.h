// A level scene holding the resource and events managers, on the shipped data assets and an
// in-memory store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/CoreTypes.h"
#include "tests/support/TempAssets.h"

namespace game_test {

inline constexpr const char* kManagers = R"({"name": "Managers", "components": [
  {"type": "GameEventsManager", "fields": {"gameStartEvent": "GameStartEvent"}},
  {"type": "GameResourceManager", "fields": {"cash": "Cash", "levelNumber": "LevelNumber",
    "levelResource": "CurrentLevel", "moneyRecource": "MoneyRecource"}}]})";

// Handlers that note what they are given.
struct Listener : engine::Component {
  std::vector<int> seen;
  void OnValue(int value) { seen.push_back(value); }
};

struct LevelFixture : ::testing::Test {
  LevelFixture() {
    RegisterCoreTypes();
    engine::Assets::SetFolder(SHORELINE_ASSET_DIR);
    WriteLevel(std::string("[") + kManagers + "]");
  }

  void WriteLevel(const std::string& objects) {
    level = files.Write("Level.json", R"({"objects": )" + objects + "}");
  }
  bool LoadLevel() { return scenes.LoadScene(level.string()); }

  testing_support::TempAssets files;  // resets the assets and catches the log
  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::InMemory();
  engine::World world;
  engine::SceneManager& scenes = engine::AddEngineSystems(world, {.store = store.get()}).scenes;
  std::filesystem::path level;
};

}  // namespace game_test
