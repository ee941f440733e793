// The shop: one lives at a time, opened and closed from anywhere.
#pragma once

#include "game/ui/GameUIPanelSingletone.h"

class ShoppingPanel : public GameUIPanelSingletone<ShoppingPanel> {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};
