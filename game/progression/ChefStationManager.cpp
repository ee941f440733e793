/*
 * Adds a sound and a level gain to the base unlock, and picks which look the station shows.
 */
#include "game/progression/ChefStationManager.h"

#include "engine/audio/AudioLibrary.h"
#include "game/core/AudioPlayer.h"
#include "game/core/CurrentLevel.h"

using namespace engine;

void ChefStationManager::Fields(FieldVisitor& v) {
  StationUnlockManager::Fields(v);
  v.Field("unlockingAudio", unlockingAudio);
}

void ChefStationManager::UnlockShop() {
  StationUnlockManager::UnlockShop();
  AudioPlayer::Play(unlockingAudio);
  CurrentLevel::Value += 1;
}

// The argument is ignored in favour of CurrentLevel::Value. Below requiredLevel nothing is
// touched, so the look shown before stays.
void ChefStationManager::UpdateShopState(int /*level*/) {
  if (CurrentLevel::Value < requiredLevel) return;
  const bool locked = isLocked();
  if (locked && hideUnlocker)
    ShowContents(false, false);
  else
    ShowContents(locked, !locked);
}
