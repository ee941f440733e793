// The count of open interface panels (pop-ups do not count). While any is open the player may not
// move. Panels report every change of their IsActive through PanelUpdate.
#pragma once

#include <concepts>

#include "engine/core/Event.h"

template <class Panel>
concept ReportsOpenState = requires(const Panel& panel) {
  { panel.IsPopup() } -> std::convertible_to<bool>;
  { panel.IsActive() } -> std::convertible_to<bool>;
};

class GameUIPanelsManager {
 public:
  // Raised when the first panel opens and when the last open one closes. Both are raised after
  // the count changed, so a handler reads IsAnyPanelActive as it now is, and a handler that
  // closes the panel again leaves the count right.
  static inline engine::Event<> OnAnyPanelShow;
  static inline engine::Event<> OnAllPanelsHide;

  static bool IsAnyPanelActive() { return activePanels > 0; }

  // Called by a panel right after its IsActive changed.
  template <ReportsOpenState Panel>
  static void PanelUpdate(const Panel& panel) {
    if (!panel.IsPopup()) Count(panel.IsActive());
  }

 private:
  static void Count(bool opened);

  static inline int activePanels = 0;
};
