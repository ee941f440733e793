// Scene, template and data files as a level designer might get them wrong. The input is up to
// six files, cut at lines of "---": the scene "Fuzz", the templates "Fuzz" and "FuzzB", the data
// asset "Fuzz", the animator controller "Fuzz" and the clip "Fuzz", in that order. They join a
// copy of the shipped content, so they may name anything the game ships.
//
// The promise: the scene loads (its creation steps run), or the load fails with exactly one
// "SCENE:" line, the one lastError() keeps; never a crash, a hang or a sanitizer report.
#include <cstdint>
#include <filesystem>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

namespace {

constexpr const char* kFiles[] = {"scenes/Fuzz.json",      "templates/Fuzz.json",
                                  "templates/FuzzB.json",  "data/Fuzz.json",
                                  "controllers/Fuzz.json", "clips/Fuzz.json"};

struct Content {
  fuzz::Scratch folder;
  Content() {
    std::filesystem::copy(SHORELINE_ASSET_DIR, folder.path(),
                          std::filesystem::copy_options::recursive);
    RegisterEngineTypes();
    RegisterGameTypes();
    Assets::SetFolder(folder.path());
    Screen::SetSize(720, 1280);
  }
  void Put(std::string_view input) const {
    for (const char* file : kFiles) std::filesystem::remove(folder.path() / file);
    auto parts = fuzz::Split(input, "\n---\n", std::size(kFiles));
    for (size_t i = 0; i < parts.size(); ++i) folder.Write(kFiles[i], parts[i]);
  }
};

void CheckOneLine(const std::vector<std::string>& log, const std::string& error) {
  size_t sceneLines = 0;
  for (const std::string& line : log) sceneLines += line.starts_with("SCENE: ");
  if (sceneLines != 1 || error.empty())
    fuzz::Broken("a failed load logs " + std::to_string(sceneLines) + " SCENE lines");
  bool kept = false;
  for (const std::string& line : log) kept |= line == error;
  if (!kept) fuzz::Broken("lastError() is not the line logged: " + error);
  if (error.find('\n') != std::string::npos) fuzz::Broken("a message of two lines: " + error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Content content;
  content.Put(fuzz::Text(data, size));
  Assets::Reset();
  AnimationLibrary::Reset();
  fuzz::CaughtLog log;
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  {
    World world;
    SceneManager& scenes = AddEngineSystems(world, {.store = store.get()}).scenes;
    if (!scenes.LoadScene("Fuzz")) CheckOneLine(log.lines(), scenes.lastError());
  }
  Assets::Reset();
  return 0;
}
