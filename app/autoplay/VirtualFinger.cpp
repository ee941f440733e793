/*
 * Pushes pointer events under one id, keeping the pressed state so that downs and ups alternate.
 */
#include "app/autoplay/VirtualFinger.h"

using namespace engine;
using Type = InputEvent::Type;

void VirtualFinger::Press(vec2 at) {
  // Ends the earlier press at its old position first.
  if (down_) Lift();
  input_.Push({.type = Type::ButtonDown, .position = at, .id = 0});
  down_ = true;
  position_ = at;
}

void VirtualFinger::MoveTo(vec2 at) {
  if (!down_ || at == position_) return;
  input_.Push({.type = Type::PointerMove, .position = at, .id = 0});
  position_ = at;
}

void VirtualFinger::Lift() {
  if (!down_) return;
  // Goes up where it last moved.
  input_.Push({.type = Type::ButtonUp, .position = position_, .id = 0});
  down_ = false;
}
