// Base of every interface panel: it shows and hides its content object and reports each change
// to the count of open panels, which stops the player while any panel is open.
//
// Show: IsActive, content on, OnShow, count, then OpenedEvent. Closing (Hide, or the panel being
// disabled): IsActive, count, OnHide, content off, then ClosedEvent. A handler of the count may
// open or close the panel again: the change it makes then stands and tells its own event, and
// the one it undid goes no further, so "opened" never follows the "closed" that undid it and
// an open panel keeps its content shown. A panel destroyed while open takes itself off the
// count.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class GameUIPanel : public engine::Component {
 public:
  engine::Event<> OpenedEvent;
  engine::Event<> ClosedEvent;

  void Fields(engine::FieldVisitor& v);

  bool IsActive() const { return isActive_; }
  virtual bool IsPopup() const { return false; }
  // Both do nothing while the panel's own object is inactive, and opening an open panel or
  // closing a closed one does nothing, so the count stays balanced.
  virtual void Show();
  virtual void Hide();

 protected:
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  void OnDisable() override;
  void OnDestroy() override;

  void SetIsActive(bool active) { isActive_ = active; }

  engine::Ref<engine::GameObject> content;  // editor-set: on while the panel is open

 private:
  void Close();

  bool isActive_ = false;
  uint32_t changes_ = 0;  // opens and closes so far: tells whether a handler changed it again
};
