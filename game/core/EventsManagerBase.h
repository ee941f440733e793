// Base of the scene components that keep event assets (T is the concrete manager). On creation
// it gathers the event assets that its fields hold and initialises them in InitOrder; on
// destruction it clears them, handlers and raised marks, so that the next scene starts afresh.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameEventBase.h"
#include "game/core/InitOrdered.h"

template <class T>
class EventsManagerBase : public engine::Component {
 public:
  static T* Instance() { return instance_; }

  // The live manager's first event whose exact class is `type`; none without one.
  static GameEventBase* FindEventByType(const std::type_info& type) {
    if (!instance_) return nullptr;
    for (GameEventBase* event : instance_->gameEvents)
      if (typeid(*event) == type) return event;
    return nullptr;
  }
  template <class E>
  static E* FindEventByType() {
    return static_cast<E*>(FindEventByType(typeid(E)));
  }

 protected:
  void Awake() override {
    instance_ = static_cast<T*>(this);
    gameEvents = InitOrdered<GameEventBase>(*this);
    for (GameEventBase* event : gameEvents) event->OnAwake();
  }
  void OnDestroy() override {
    for (GameEventBase* event : gameEvents) event->Clear();
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
  std::vector<GameEventBase*> gameEvents;
};
