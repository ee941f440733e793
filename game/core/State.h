// Base of every state of a StateMachine. A state is a component with no per-frame callback of
// its own: it runs only when its machine calls the entry points below.
#pragma once

#include "engine/core/Component.h"

class State : public engine::Component {
 public:
  // Runs OnInit once in the life of the state, right before its first OnEnter; then OnEnter.
  void _OnEnter();
  void _OnUpdate() { OnUpdate(); }
  void _OnExit() { OnExit(); }

 protected:
  State() = default;  // only derived states exist

  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

 private:
  bool m_inited = false;
};
