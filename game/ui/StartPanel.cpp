/*
 * Hides the panel first, then raises the start event.
 */
#include "game/ui/StartPanel.h"

#include "game/core/GameStartEvent.h"

void StartPanel::TapToStart() {
  Hide();
  GameStartEvent::Invoke();
}
