// The level-up panel: opens on every write of the player's level, also of the same level (the
// silent load at scene start is no write). What it shows is filled in by its content.
#pragma once

#include "game/ui/GameUIPanel.h"

class LevelUpPanel : public GameUIPanel {
 protected:
  void OnShow() override {}
  void OnHide() override {}
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr float kFanfareSeconds = 1.5f;  // the music dips under the fanfare
  void OnLevelChanged(int level);
};
