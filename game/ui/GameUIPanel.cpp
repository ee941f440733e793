/*
 * Opens and closes a panel, telling GameUIPanelsManager each time and using changes_ to notice a
 * handler that changed the panel again.
 */
#include "game/ui/GameUIPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/core/GameSounds.h"

void GameUIPanel::Fields(engine::FieldVisitor& v) { v.Field("content", content); }

void GameUIPanel::Show() {
  if (!gameObject().activeInHierarchy() || isActive_) return;
  const uint32_t change = ++changes_;
  isActive_ = true;
  if (content) content->SetActive(true);
  PlaySound(GameSound::PanelOpen);
  OnShow();
  GameUIPanelsManager::PanelUpdate(*this);
  // If a handler of PanelUpdate closes the panel, Close takes changes_ from, say, 1 to 2 while
  // change is still 1, so OpenedEvent is not raised.
  if (change == changes_) OpenedEvent.Raise();
}

void GameUIPanel::Hide() {
  if (gameObject().activeInHierarchy()) Close();
}

// Goes straight to Close, because Hide would skip the work once the object is inactive.
void GameUIPanel::OnDisable() { Close(); }

void GameUIPanel::Close() {
  if (!isActive_) return;
  const uint32_t change = ++changes_;
  isActive_ = false;
  PlaySound(GameSound::PanelClose);
  GameUIPanelsManager::PanelUpdate(*this);
  if (change != changes_) return;  // opened again, and shown, by a handler of the count
  OnHide();
  if (content) content->SetActive(false);
  ClosedEvent.Raise();
}

void GameUIPanel::OnDestroy() {
  if (!isActive_) return;
  isActive_ = false;
  GameUIPanelsManager::PanelUpdate(*this);
}
