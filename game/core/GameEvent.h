// An event asset whose handlers take nothing (GameEvent<>) or one value (GameEvent<T>).
#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "game/core/GameEventBase.h"

template <class... Args>
class GameEvent : public GameEventBase {
  static_assert(sizeof...(Args) <= 1, "an event passes at most one value");

 public:
  // Calls the handlers in registration order, unless a run-once event was raised already.
  virtual void Raise(Args... obj) {
    if (CanRaise()) listener.Raise(obj...);
  }
  bool hasListener() const override { return listener.HasHandlers(); }

  // Takes the handler forms of engine::Event.
  template <class... H>
  auto RegisterListener(H&&... action) {
    return listener.Add(std::forward<H>(action)...);
  }
  template <class... H>
  void UnRegisterListener(H&&... action) {
    listener.Remove(std::forward<H>(action)...);
  }

  void Clear() override {
    GameEventBase::Clear();
    listener.Clear();
  }

 protected:
  engine::Event<Args...> listener;
};
