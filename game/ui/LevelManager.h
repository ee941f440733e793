// Which level scene to play: allScenes[(LevelNumber - 1) mod count], so numbers beyond the list
// start it over. The static operations act through the live manager and do nothing (with one
// log line) while none is live.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneManager.h"

class LevelManager : public engine::Component {
 public:
  std::vector<std::string> allScenes;  // editor-set: scene names

  void Fields(engine::FieldVisitor& v) { v.Field("allScenes", allScenes); }

  // Starts loading the current level's scene over the next frames; none when there is no
  // scene to load.
  static std::shared_ptr<engine::AsyncLoad> LoadLevelAsync();
  static void LoadLevel();
  // The next level number, stored at once, and its scene.
  static void NextLevel();
  static void RestartLevel();

  // The scene for a level number: wraps beyond the list; a number below 1 (a damaged save)
  // gives the first scene. None when the list is empty.
  const std::string* SceneFor(int levelNumber) const;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  static const std::string* CurrentScene();

  static inline LevelManager* Instance = nullptr;
};
