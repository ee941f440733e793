/*
 * Shows the panel on each level change, from Start until OnDestroy drops the listener and runs the
 * base cleanup.
 */
#include "game/ui/LevelUpPanel.h"

#include "game/core/CurrentLevel.h"

void LevelUpPanel::Start() {
  CurrentLevel::RegisterChangeEvent(this, &LevelUpPanel::OnLevelChanged);
}

void LevelUpPanel::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &LevelUpPanel::OnLevelChanged);
  GameUIPanel::OnDestroy();
}

void LevelUpPanel::OnLevelChanged(int /*level*/) { Show(); }
