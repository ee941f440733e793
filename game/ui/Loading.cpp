/*
 * Holds the loaded scene back until the wait ends; with no load, the animation still plays.
 */
#include "game/ui/Loading.h"

#include "game/ui/LevelManager.h"

engine::Routine Loading::LoadLevel() {
  auto load = LevelManager::LoadLevelAsync();
  if (load) load->allowSceneActivation = false;
  if (loadingAnim) loadingAnim->Play();
  co_await engine::Seconds(3);
  if (load) load->allowSceneActivation = true;
}
