// A world with a silent mixer, an in-memory store, keys and three short clips ("a", "b", "c",
// 0.1 s each: they end within ten frames of 1/60 s).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/InputSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/AudioTypes.h"
#include "tests/support/TempAssets.h"

namespace game_test {

struct AudioFixture : ::testing::Test {
  using Clip = std::shared_ptr<const engine::AudioClip>;
  static constexpr float kStep = 1.f / 60.f;

  AudioFixture() {
    RegisterAudioTypes();
    for (const Clip& clip : {a, b, c}) engine::AudioLibrary::Add(clip);
  }
  ~AudioFixture() override { engine::AudioLibrary::Reset(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }
  void Press(engine::Key key) {
    systems.input.Push(
        {.type = engine::InputEvent::Type::KeyDown, .hasPosition = false, .key = key});
    Frames(1);
    systems.input.Push({.type = engine::InputEvent::Type::KeyUp, .hasPosition = false, .key = key});
  }
  void SoundsEnd() { Frames(10); }

  testing_support::TempAssets files;  // catches the log
  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::InMemory();
  engine::World world;
  engine::EngineSystems systems = engine::AddEngineSystems(world, {.store = store.get()});
  engine::AudioMixer& mixer = systems.audio;
  Clip a = engine::AudioClip::Tone("a", 440, 0.1f);
  Clip b = engine::AudioClip::Tone("b", 550, 0.1f);
  Clip c = engine::AudioClip::Tone("c", 660, 0.1f);
};

}  // namespace game_test
