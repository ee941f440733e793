// A test game on the shipped content that plays a player's scene, with one-line reads of the
// player's parts and a finger that drags.
#pragma once

#include <string>
#include <string_view>

#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerSwimState.h"
#include "game/player/PlayerWalkState.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TestGame.h"

namespace player_test {

using testing_support::kStep;

struct PlayerWorld : testing_support::TestGame {
  // `scene`: a scene name under assets/scenes or a file path; `store`: none for a fresh one in
  // memory.
  explicit PlayerWorld(std::string_view scene, engine::PrefsStore* store = nullptr)
      : TestGame({.step = kStep, .store = store}) {
    loaded = Load(scene);
  }

  // A finger that goes down at the screen's centre and moves 200 px along (dx, dy): a full-power
  // drag (the joystick radius is 0.12 of the shorter side).
  // The input component is made by the first frame's start steps, so the finger goes down on
  // the second frame at the earliest.
  void HoldDrag(float dx, float dy) {
    if (engine::Time::frameCount() < 1) Frames(1);
    const int x = engine::Screen::width() / 2, y = engine::Screen::height() / 2;
    Script("1 down " + std::to_string(x) + " " + std::to_string(y) + "\n2 move " +
           std::to_string(x + static_cast<int>(dx * 200)) + " " +
           std::to_string(y + static_cast<int>(dy * 200)));
  }
  void Lift() { Script("1 up"); }
  // Plays frames until `done` holds, at most `limit` of them; false if it never did.
  template <class F>
  bool PlayUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  // With the finger held down (HoldDrag), points the drag at (x, z) each frame until the player
  // stands within 0.3 of it; false after `limit` frames.
  bool WalkTo(float x, float z, int limit = 600) {
    return PlayUntil(
        [&] {
          const engine::vec3 way = engine::vec3(x, 0, z) - Root().Position();
          if (glm::length(engine::vec2(way.x, way.z)) < 0.3f) return true;
          const engine::vec2 flat = glm::normalize(engine::vec2(way.x, way.z));
          const int cx = engine::Screen::width() / 2, cy = engine::Screen::height() / 2;
          Script("1 move " + std::to_string(cx + static_cast<int>(flat.x * 200)) + " " +
                 std::to_string(cy + static_cast<int>(flat.y * 200)));
          return false;
        },
        limit);
  }

  PlayerData& Player() const { return *PlayerData::instance; }
  PlayerMovementManager& Movement() const { return *Player().movementStateManager; }
  engine::Transform& Root() const { return Player().playerTransform->transform(); }
  engine::Transform& Model() const { return Player().playerGraphic->transform(); }
  PlayerSwimState& Swim() const { return *Root().gameObject().GetComponent<PlayerSwimState>(); }
  PlayerWalkState& Walk() const { return *Root().gameObject().GetComponent<PlayerWalkState>(); }
  bool Swimming() const { return Movement().CurrentState() == &Swim(); }

  bool loaded = false;
};

}  // namespace player_test
