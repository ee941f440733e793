// A running game world as the program makes it (physics, silent audio, input, scene loading) on
// the shipped content and a store of the test's choosing, with the pointer driven by scripted
// input, for tests that play the player's scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerSwimState.h"
#include "game/player/PlayerWalkState.h"

namespace player_test {

inline constexpr float kStep = 1.f / 60.f;

struct PlayerWorld {
  // `scene`: a scene name under assets/scenes or a file path; `store`: none for a fresh one in
  // memory.
  explicit PlayerWorld(std::string_view scene, engine::PrefsStore* store = nullptr)
      : systems(engine::AddEngineSystems(world, {.store = store ? store : ownStore.get()})) {
    engine::Screen::SetSize(720, 1280);
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    engine::Assets::SetFolder(SHORELINE_ASSET_DIR);
    loaded = scenes.LoadScene(scene);
    EXPECT_TRUE(loaded) << scenes.lastError();
  }

  // Plays `frames` frames of 1/60 s.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kStep);
  }
  // Pointer events at frames counted from the next one (1): "1 down 360 600\n2 move 360 700".
  void Input(std::string_view lines) {
    std::string script;
    const uint64_t now = engine::Time::frameCount();
    for (size_t at = 0; at < lines.size();) {
      size_t end = lines.find('\n', at);
      if (end == std::string_view::npos) end = lines.size();
      std::string line(lines.substr(at, end - at));
      size_t space = line.find(' ');
      script += "frame " + std::to_string(now + std::stoul(line.substr(0, space))) +
                line.substr(space) + "\n";
      at = end + 1;
    }
    input.SetScript(engine::ScriptedInput::Parse(script, "test"));
  }
  // A finger that goes down at the screen's centre and moves 200 px along (dx, dy): a full-power
  // drag (the joystick radius is 0.12 of the shorter side).
  // The input component is made by the first frame's start steps, so the finger goes down on
  // the second frame at the earliest.
  void HoldDrag(float dx, float dy) {
    if (engine::Time::frameCount() < 1) Frames(1);
    const int x = engine::Screen::width() / 2, y = engine::Screen::height() / 2;
    Input("1 down " + std::to_string(x) + " " + std::to_string(y) + "\n2 move " +
          std::to_string(x + static_cast<int>(dx * 200)) + " " +
          std::to_string(y + static_cast<int>(dy * 200)));
  }
  void Lift() { Input("1 up"); }

  PlayerData& Player() const { return *PlayerData::instance; }
  PlayerMovementManager& Movement() const { return *Player().movementStateManager; }
  engine::Transform& Root() const { return Player().playerTransform->transform(); }
  engine::Transform& Model() const { return Player().playerGraphic->transform(); }
  PlayerSwimState& Swim() const { return *Root().gameObject().GetComponent<PlayerSwimState>(); }
  PlayerWalkState& Walk() const { return *Root().gameObject().GetComponent<PlayerWalkState>(); }
  bool Swimming() const { return Movement().CurrentState() == &Swim(); }

  std::unique_ptr<engine::PrefsStore> ownStore = engine::PrefsStore::InMemory();
  engine::World world;
  engine::EngineSystems systems;
  engine::InputSystem& input = systems.input;
  engine::SceneManager& scenes = systems.scenes;
  bool loaded = false;
};

}  // namespace player_test
