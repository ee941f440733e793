// An event without argument with a static handle to its one asset (T is the event class),
// bound by the events manager's creation step.
#pragma once

#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventsManager.h"
#include "game/core/RegisterOn.h"

template <class T>
class SimpleGameEvent : public GameEvent<> {
 public:
  // The handle never outlives its asset (tests and tools forget assets between runs).
  ~SimpleGameEvent() override {
    if (EventObject == this) EventObject = nullptr;
  }

  static bool IsActive() { return EventObject && EventObject->isActive; }
  static void Invoke() {
    if (T* event = Bound()) event->Raise();
  }
  template <class... H>
  static auto Register(H&&... action) {
    return RegisterOn(Bound(), std::forward<H>(action)...);
  }
  template <class... H>
  static void UnRegister(H&&... action) {
    UnRegisterOn(static_cast<T*>(EventObject), std::forward<H>(action)...);
  }

  void OnAwake() override { EventObject = GameEventsManager::FindEventByType<T>(); }

 private:
  static T* Bound() {
    if (!EventObject)
      engine::Log(engine::TypeNameOf(typeid(T)) + ": no GameEventsManager has bound it");
    return static_cast<T*>(EventObject);
  }

  static inline SimpleGameEvent* EventObject = nullptr;
};
