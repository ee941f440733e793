/*
 * Lists the start event as a field, which is how the base class's creation step finds it to
 * initialise and later clear.
 */
#include "game/core/GameEventsManager.h"

#include "game/core/GameStartEvent.h"

void GameEventsManager::Fields(engine::FieldVisitor& v) {
  v.Field("gameStartEvent", gameStartEvent);
}
