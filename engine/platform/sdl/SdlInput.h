// Turns SDL's mouse, finger, key and game controller events into input events for an
// InputSystem.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/InputState.h"

namespace engine {

// The event in screen pixels (y up) of a picture `pixels` big shown in a window `windowSize`
// big; none for events that are not input, and for the mouse events SDL makes up from touches.
// A game controller's left stick (SDL's game controller API, so any pad SDL knows maps alike)
// comes as one StickAxis event per axis.
std::optional<InputEvent> TranslateSdlInput(const SDL_Event& event, glm::ivec2 windowSize,
                                            glm::ivec2 pixels);

}  // namespace engine
