/*
 * Looks up the current world's input state on each call, with one shared blank state otherwise.
 */
#include "engine/platform/Input.h"

#include "engine/platform/InputSystem.h"

namespace engine {

const InputState& Input::State() {
  static const InputState none;
  const InputSystem* input = World::HasCurrent() ? World::Current().Get<InputSystem>() : nullptr;
  return input ? input->state() : none;
}

}  // namespace engine
