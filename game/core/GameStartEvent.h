// Raised when the player taps the start panel; it fires once per scene.
#pragma once

#include "game/core/SimpleGameEvent.h"

class GameStartEvent : public SimpleGameEvent<GameStartEvent> {
 protected:
  bool runOnce() const override { return true; }
};
