/*
 * Picks the scene for the stored level number and loads it, directly or asynchronously. Both ways
 * go through CurrentScene, which yields null when there is nothing to load.
 */
#include "game/ui/LevelManager.h"

#include "engine/core/Log.h"
#include "game/core/LevelNumber.h"

using engine::Log;
using engine::SceneManager;

void LevelManager::OnDestroy() {
  // Only the registered manager clears the pointer, so the end of another one leaves it in place.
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
  // Levels wrap around the list: with 3 scenes, level 3 gives index 2 and level 4 index 0 again.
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
  // Callers get null when no scene was found, so they must check before waiting on the result.
  return scene ? SceneManager::Current().LoadSceneAsync(*scene) : nullptr;
}

void LevelManager::LoadLevel() {
  if (const std::string* scene = CurrentScene()) SceneManager::Current().LoadScene(*scene);
}

void LevelManager::NextLevel() {
  LevelNumber::Value += 1;
  LoadLevel();
}

void LevelManager::RestartLevel() {
  // Reloads by the active scene's name, so it needs neither a live manager nor the level number.
  SceneManager::Current().LoadScene(SceneManager::Current().ActiveSceneName());
}
