// Binds the panel on its object to a PanelEvent while enabled. Two connectors on one asset
// replace each other's callbacks (the last enabled wins), and disabling either empties both.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/ui/GameUIPanel.h"
#include "game/ui/PanelEvent.h"

class UIPanelEventConnector : public engine::Component {
 public:
  PanelEvent* panelEvent = nullptr;  // editor-set

  void Fields(engine::FieldVisitor& v) { v.Field("panelEvent", panelEvent); }

 protected:
  void Awake() override;
  void OnEnable() override { RegisterListeneters(); }
  void OnDisable() override { UnregisterListeners(); }
  void OnDestroy() override { UnregisterListeners(); }

 private:
  void RegisterListeneters();
  void UnregisterListeners();

  engine::Ref<GameUIPanel> uiPanel;  // the panel on the same object
};
