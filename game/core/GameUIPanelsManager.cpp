/*
 * Turns single open and close reports into events for the first panel shown and the last one
 * hidden.
 */
#include "game/core/GameUIPanelsManager.h"

#include <cassert>

void GameUIPanelsManager::Count(bool opened) {
  activePanels += opened ? 1 : -1;
  assert(activePanels >= 0 && "a panel reported a close without an open");
  // The direction is tested too, because closing one of two panels also leaves a count of 1.
  if (opened && activePanels == 1) OnAnyPanelShow.Raise();
  if (!opened && activePanels == 0) OnAllPanelsHide.Raise();
}
