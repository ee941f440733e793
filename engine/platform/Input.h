// What game code reads of this frame's pointer, touches and keys (see InputState for what the
// primary pointer is and which way screen positions run). Reads as no input at all until an
// InputSystem gives it a state.
#pragma once

#include "engine/platform/InputState.h"

namespace engine {

class Input {
 public:
  // Button 0 is the primary pointer; 1 and 2 the mouse's right and middle buttons.
  static bool GetMouseButtonDown(int button) { return source_->ButtonDown(button); }
  static bool GetMouseButton(int button) { return source_->ButtonHeld(button); }
  static bool GetMouseButtonUp(int button) { return source_->ButtonUp(button); }
  // The primary pointer's last position in screen pixels, z = 0.
  static vec3 mousePosition() { return vec3(source_->pointerPosition(), 0); }

  static int touchCount() { return static_cast<int>(source_->touches().size()); }
  // The index-th finger on the screen, in the order they touched; index < touchCount().
  static Touch GetTouch(int index) { return source_->touches()[static_cast<size_t>(index)]; }

  static bool GetKey(Key key) { return source_->KeyHeld(key); }
  static bool GetKeyDown(Key key) { return source_->KeyDown(key); }
  static bool GetKeyUp(Key key) { return source_->KeyUp(key); }

  // The state the reads above answer from; none reads as no input.
  static void SetSource(const InputState* state) { source_ = state ? state : &none_; }

 private:
  static inline const InputState none_{};
  static inline const InputState* source_ = &none_;
};

}  // namespace engine
