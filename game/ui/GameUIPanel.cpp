/*
 * Guards each change of a panel with isActive_, so that repeated calls reach the count and the
 * listeners only once.
 */
#include "game/ui/GameUIPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/GameUIPanelsManager.h"

void GameUIPanel::Fields(engine::FieldVisitor& v) { v.Field("content", content); }

void GameUIPanel::Show() {
  if (!gameObject().activeInHierarchy() || isActive_) return;
  isActive_ = true;
  if (content) content->SetActive(true);
  OnShow();
  GameUIPanelsManager::PanelUpdate(*this);
  OpenedEvent.Raise();
}

void GameUIPanel::Hide() {
  if (gameObject().activeInHierarchy()) Close();
}

// Skips Hide's check, which would fail here because the object is already inactive.
void GameUIPanel::OnDisable() { Close(); }

void GameUIPanel::Close() {
  if (!isActive_) return;
  // Changed before PanelUpdate, so the panel passed along already carries its new state.
  isActive_ = false;
  GameUIPanelsManager::PanelUpdate(*this);
  OnHide();
  if (content) content->SetActive(false);
  ClosedEvent.Raise();
}

void GameUIPanel::OnDestroy() {
  if (!isActive_) return;
  isActive_ = false;
  GameUIPanelsManager::PanelUpdate(*this);
}
