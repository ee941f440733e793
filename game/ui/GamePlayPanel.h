// The in-game panel: the HUD over the play field. Nothing opens it, so its content shows from
// the scene without counting as an open panel (which would stop the player).
#pragma once

#include "game/ui/GameUIPanel.h"

class GamePlayPanel : public GameUIPanel {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};
