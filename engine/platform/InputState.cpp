/*
 * Gathers events into next_ while the game reads now_, so input stays the same for a whole frame.
 * Apply changes only next_, and BeginFrame copies it to now_ and clears what lasts one frame.
 * Mouse and fingers share button 0 through pointerFinger_: while a finger holds it, the mouse's
 * left button and moves are ignored.
 */
#include "engine/platform/InputState.h"

namespace engine {

void InputState::Press(int button, const InputEvent& event) {
  if (!Valid(button)) return;
  next_.down[button] = next_.held[button] = true;
  next_.pointer = event.position;
  if (button == 0) KeepPointerEvent(true);
}

void InputState::Release(int button, const InputEvent& event) {
  // A release without a press before it is dropped, so up is not set for a button that was not
  // held.
  if (!Valid(button) || !next_.held[button]) return;
  next_.held[button] = false;
  next_.up[button] = true;
  if (event.hasPosition) next_.pointer = event.position;
  if (button == 0) KeepPointerEvent(false);
}

// Dropping two neighbours keeps the list alternating between presses and releases.
void InputState::KeepPointerEvent(bool down) {
  // With 16 kept, entries 14 and 15 go and the new one lands at index 14, where one of its own
  // kind stood.
  if (next_.pointerEventCount == kMaxPointerEvents) next_.pointerEventCount -= 2;
  next_.pointerEvents[next_.pointerEventCount++] = {down, next_.pointer};
}

Touch* InputState::FindTouch(int fingerId) {
  for (size_t i = 0; i < next_.touchCount; ++i)
    if (next_.touches[i].fingerId == fingerId) return &next_.touches[i];
  return nullptr;
}

void InputState::Apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::ButtonDown:
      if (event.id != 0 || pointerFinger_ < 0) Press(event.id, event);
      break;
    case Type::ButtonUp:
      if (event.id != 0 || pointerFinger_ < 0) Release(event.id, event);
      break;
    case Type::PointerMove:
      if (pointerFinger_ < 0) next_.pointer = event.position;
      break;
    case Type::KeyDown:
      // Only the first press of a held key sets keyDown, so repeated KeyDown events do not look
      // like new presses.
      if (!next_.keyHeld[Index(event.key)]) next_.keyDown[Index(event.key)] = true;
      next_.keyHeld[Index(event.key)] = true;
      break;
    case Type::KeyUp:
      if (next_.keyHeld[Index(event.key)]) next_.keyUp[Index(event.key)] = true;
      next_.keyHeld[Index(event.key)] = false;
      break;
    case Type::FingerDown:
      if (FindTouch(event.id) || next_.touchCount == kMaxTouches) break;
      next_.touches[next_.touchCount++] = {event.id, event.position, TouchPhase::Began};
      if (pointerFinger_ < 0 && !next_.held[0]) {
        pointerFinger_ = event.id;
        Press(0, event);
      }
      break;
    case Type::FingerMove:
      if (Touch* t = FindTouch(event.id)) {
        t->position = event.position;
        // A finger that lands and moves within one frame stays Began, so the game still sees its
        // start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      if (event.id == pointerFinger_) next_.pointer = event.position;
      break;
    case Type::FingerUp:
      if (Touch* t = FindTouch(event.id)) {
        t->position = event.position;
        t->phase = TouchPhase::Ended;
      }
      if (event.id == pointerFinger_) {
        pointerFinger_ = -1;
        Release(0, event);
      }
      break;
    case Type::StickAxis:
      if (event.id == 0 || event.id == 1)
        next_.leftStick[event.id] = glm::clamp(event.axis, -1.f, 1.f);
      break;
  }
}

void InputState::BeginFrame() {
  // The copy must come before the resets, or the frame would lose its presses. Held buttons and
  // keys, the pointer and the stick carry over in next_.
  now_ = next_;
  next_.down.reset();
  next_.up.reset();
  next_.keyDown.reset();
  next_.keyUp.reset();
  next_.pointerEventCount = 0;
  size_t kept = 0;
  for (size_t i = 0; i < next_.touchCount; ++i) {
    Touch t = next_.touches[i];
    // An ended touch has just been copied to now_, so it shows for one frame and then frees its
    // slot.
    if (t.phase == TouchPhase::Ended) continue;
    t.phase = TouchPhase::Stationary;
    next_.touches[kept++] = t;
  }
  next_.touchCount = kept;
}

}  // namespace engine
