// The scene's events manager (one per scene). It is created before every other component of
// the scene, so the events are bound before anyone's creation step could use them.
#pragma once

#include "engine/data/Reflection.h"
#include "game/core/EventsManagerBase.h"

class GameStartEvent;

class GameEventsManager : public EventsManagerBase<GameEventsManager> {
 public:
  GameStartEvent* gameStartEvent = nullptr;

  void Fields(engine::FieldVisitor& v);
  int CreationPriority() const override { return -3000; }
};
