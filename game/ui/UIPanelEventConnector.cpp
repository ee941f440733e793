#include "game/ui/UIPanelEventConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UIPanelEventConnector::Awake() {
  uiPanel = GetComponent<GameUIPanel>();
  if (!uiPanel)
    engine::Log("UIPanelEventConnector on \"" + gameObject().name() +
                "\": its object has no panel, so it connects nothing");
}

// The callbacks hold the panel by Ref: a panel destroyed on its own is not called.
void UIPanelEventConnector::RegisterListeneters() {
  if (!panelEvent || !uiPanel) return;
  panelEvent->RegisterShowListener([panel = uiPanel] {
    if (panel) panel->Show();
  });
  panelEvent->RegisterHideListener([panel = uiPanel] {
    if (panel) panel->Hide();
  });
}

void UIPanelEventConnector::UnregisterListeners() {
  if (panelEvent) panelEvent->Clear();
}
