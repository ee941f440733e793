/*
 * Opens the panel on a level change, with a sound, dipped music and a vibration.
 */
#include "game/ui/LevelUpPanel.h"

#include "game/core/CurrentLevel.h"
#include "game/core/GameSounds.h"
#include "game/core/Soundscape.h"
#include "game/core/Vibration.h"

void LevelUpPanel::Start() {
  CurrentLevel::RegisterChangeEvent(this, &LevelUpPanel::OnLevelChanged);
}

void LevelUpPanel::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &LevelUpPanel::OnLevelChanged);
  // The base must still run, or a panel destroyed while open would stay counted.
  GameUIPanel::OnDestroy();
}

void LevelUpPanel::OnLevelChanged(int /*level*/) {
  Show();
  PlaySound(GameSound::LevelUp);
  Soundscape::Duck(kFanfareSeconds);
  Vibrate(Buzz::LevelUp);
}
