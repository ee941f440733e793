// Keeps the boards shown over fish readable when several are up at once: each stays above its
// own fish, clear of the player and of the boards placed before it in the same frame. A board
// asks for its place in its LateUpdate (and when it comes up later in the frame) with the
// screen rectangle it would take right above its fish; the answer is how far to move it on the
// screen, and the layout remembers where it went. A board placed again in the same frame (it
// came up during the physics step, before the player moved) takes its new place instead.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

class FishBoardLayout {
 public:
  // Pixels to move a board that would take `wanted` (screen pixels, y up): up off a board
  // placed before it; off the player up, or aside when that is shorter and the board still
  // spans its fish.
  static engine::vec2 Place(const engine::Camera& camera, const void* board, engine::Rect wanted);
  // The screen rectangle the player's model takes now; empty without a player.
  static engine::Rect PlayerOnScreen(const engine::Camera& camera);
};
