/*
 * Calls the stored callbacks, testing each first because an empty std::function throws.
 */
#include "game/ui/PanelEvent.h"

void PanelEvent::Show() {
  if (showListener) showListener();
}

void PanelEvent::Hide() {
  if (hideListener) hideListener();
}

void PanelEvent::Clear() {
  UnregisterShowListener();
  UnregisterHideListener();
}
