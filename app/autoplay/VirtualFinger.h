// A finger on the screen that code moves: it presses, drags and lifts through the world's input
// system, the way a window's device events arrive, so the game sees nothing but a player's
// finger. What it does in one frame shows in the next (as a real finger's events do).
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/InputSystem.h"

class VirtualFinger {
 public:
  explicit VirtualFinger(engine::InputSystem& input) : input_(input) {}

  void Press(engine::vec2 at);
  void MoveTo(engine::vec2 at);
  void Lift();
  bool IsDown() const { return down_; }
  engine::vec2 Position() const { return position_; }

 private:
  engine::InputSystem& input_;
  bool down_ = false;
  engine::vec2 position_{0};
};
