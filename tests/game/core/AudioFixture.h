// A test game of its own content with three short clips ("a", "b", "c", 0.1 s each: they end
// within ten frames of 1/60 s).
#pragma once

#include <memory>

#include "engine/audio/AudioLibrary.h"
#include "tests/support/TestGame.h"

namespace game_test {

struct AudioFixture : testing_support::GameTest {
  using Clip = std::shared_ptr<const engine::AudioClip>;

  AudioFixture() : GameTest({.content = testing_support::Content::Own}) {
    for (const Clip& clip : {a, b, c}) engine::AudioLibrary::Add(clip);
  }
  ~AudioFixture() override { engine::AudioLibrary::Reset(); }

  void SoundsEnd() { Frames(10); }

  Clip a = engine::AudioClip::Tone("a", 440, 0.1f);
  Clip b = engine::AudioClip::Tone("b", 550, 0.1f);
  Clip c = engine::AudioClip::Tone("c", 660, 0.1f);
};

}  // namespace game_test
