// What game code reads of this frame's pointer, touches and keys (see InputState for what the
// primary pointer is and which way screen positions run): the current world's InputSystem, and
// no input at all without one.
#pragma once

#include "engine/platform/InputState.h"

namespace engine {

class Input {
 public:
  // Button 0 is the primary pointer; 1 and 2 the mouse's right and middle buttons.
  static bool GetMouseButtonDown(int button) { return State().ButtonDown(button); }
  static bool GetMouseButton(int button) { return State().ButtonHeld(button); }
  static bool GetMouseButtonUp(int button) { return State().ButtonUp(button); }
  // The primary pointer's last position in screen pixels, z = 0.
  static vec3 mousePosition() { return vec3(State().pointerPosition(), 0); }
  // The primary pointer's presses and releases of this frame, in order, each where it
  // happened and, for a press, whether a widget of the interface took it.
  static std::span<const PointerEvent> pointerEvents() { return State().pointerEvents(); }

  static int touchCount() { return static_cast<int>(State().touches().size()); }
  // The index-th finger on the screen, in the order they touched; index < touchCount().
  static Touch GetTouch(int index) { return State().touches()[static_cast<size_t>(index)]; }

  // A gamepad's left stick, each axis -1 to 1 (x right, y up); zero without a gamepad.
  static vec2 leftStick() { return State().leftStick(); }

  static bool GetKey(Key key) { return State().KeyHeld(key); }
  static bool GetKeyDown(Key key) { return State().KeyDown(key); }
  static bool GetKeyUp(Key key) { return State().KeyUp(key); }

 private:
  static const InputState& State();
};

}  // namespace engine
