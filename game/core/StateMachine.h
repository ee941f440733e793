// A finite-state machine over states of type T, which are components (usually on the machine's
// own object).
//
// Contract:
// - Creation makes `initialState` the current state; SetInitialState, called after a copy and
//   before its first frame, replaces both.
// - Before the first frame the machine enters `initialState`; that first entry raises no
//   StateChangedEvent.
// - Every frame the current state gets its OnUpdate.
// - ChangeState exits the current state (skipped when it has been destroyed), makes the new one
//   current, enters it and then raises StateChangedEvent, also when the new state is the current
//   one. Called from a state's OnUpdate it takes effect at once; the new state's first OnUpdate
//   comes with the next frame.
#pragma once

#include <concepts>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/core/State.h"

template <class T>
requires std::derived_from<T, State>
class StateMachine : public engine::Component {
 public:
  engine::Ref<T> initialState;  // editor-set
  engine::Event<> StateChangedEvent;

  T* CurrentState() const { return _currentState.Get(); }

  virtual void ChangeState(T& newState) {
    if (T* current = CurrentState()) current->_OnExit();
    _currentState = &newState;
    newState._OnEnter();
    StateChangedEvent.Raise();
  }

  void SetInitialState(T& state) {
    initialState = &state;
    _currentState = &state;
  }

  void Fields(engine::FieldVisitor& v) { v.Field("initialState", initialState); }

 protected:
  void Awake() override { _currentState = initialState; }
  void Start() override {
    if (T* first = initialState.Get()) {
      first->_OnEnter();
    } else {
      engine::Log(gameObject().name() + ": the state machine has no initial state and stays idle");
    }
  }
  void Update() override {
    if (T* current = CurrentState()) current->_OnUpdate();
  }

 private:
  engine::Ref<T> _currentState;
};
