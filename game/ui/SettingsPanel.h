// The settings panel, opened and closed by buttons through its PanelEvent.
#pragma once

#include "game/ui/GameUIPanel.h"

class SettingsPanel : public GameUIPanel {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};
