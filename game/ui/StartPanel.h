// The panel over the scene at launch: the player moves once it is tapped away, which also starts
// the game (GameStartEvent).
#pragma once

#include "game/ui/GameUIPanel.h"

class StartPanel : public GameUIPanel {
 public:
  // The start button's click.
  void TapToStart();

 protected:
  void OnShow() override {}
  void OnHide() override {}
};
