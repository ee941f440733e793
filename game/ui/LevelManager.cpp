/*
 * Turns the stored level number into a scene name and hands it to the world's scene manager. A
 * load goes through CurrentScene, SceneFor and then Scenes, and a null from one of them ends it
 * with nothing loaded.
 */
#include "game/ui/LevelManager.h"

#include "engine/core/Log.h"
#include "game/core/LevelNumber.h"

using engine::Log;
using engine::SceneManager;

namespace {

// The running world's scene manager; none (said in the log) when the world runs without one.
SceneManager* Scenes() {
  SceneManager* scenes = engine::World::Current().Get<SceneManager>();
  if (!scenes) Log("LevelManager: the world has no scene manager, so no scene is loaded");
  return scenes;
}

}  // namespace

void LevelManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

const std::string* LevelManager::SceneFor(int levelNumber) const {
  if (allScenes.empty()) {
    Log("LevelManager: allScenes is empty, so there is no level scene to load");
    return nullptr;
  }
  // Checked before the subtraction, which would overflow for the lowest int.
  if (levelNumber < 1) {
    Log("LevelManager: level number " + std::to_string(levelNumber) +
        " is below 1; loading the first level scene");
    return &allScenes.front();
  }
  // With 3 scenes, level 3 gives index 2 and level 4 gives 3 % 3 = 0, the first again. The pointer
  // leads into allScenes, so it holds only while the manager lives and the list is unchanged.
  return &allScenes[static_cast<size_t>((levelNumber - 1) % static_cast<int>(allScenes.size()))];
}

const std::string* LevelManager::CurrentScene() {
  if (!Instance) {
    Log("LevelManager: none is live, so no level scene is loaded");
    return nullptr;
  }
  return Instance->SceneFor(LevelNumber::Value);
}

std::shared_ptr<engine::AsyncLoad> LevelManager::LoadLevelAsync() {
  const std::string* scene = CurrentScene();
  SceneManager* scenes = scene ? Scenes() : nullptr;
  return scenes ? scenes->LoadSceneAsync(*scene) : nullptr;
}

void LevelManager::LoadLevel() {
  const std::string* scene = CurrentScene();
  if (SceneManager* scenes = scene ? Scenes() : nullptr) scenes->LoadScene(*scene);
}

void LevelManager::NextLevel() {
  // Raised before the load, since LoadLevel reads it back through CurrentScene. It stays raised
  // even when no scene can be loaded.
  LevelNumber::Value += 1;
  LoadLevel();
}

void LevelManager::RestartLevel() {
  // Reloads the active scene by name, without reading LevelNumber or allScenes.
  if (SceneManager* scenes = Scenes()) scenes->LoadScene(scenes->ActiveSceneName());
}
