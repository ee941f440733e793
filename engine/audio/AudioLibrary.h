// Sounds by name: clips the game made in code and added here, else <folder>/sounds/<name>.wav
// under the content folder (Assets::Folder()), read on first use and kept. A name that is
// neither gives one "AUDIO:" line and none, which plays nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
 public:
  // Under its own name, replacing a clip of that name.
  static void Add(std::shared_ptr<const AudioClip> clip);
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  // Forgets every clip; for tests.
  static void Reset();
};

}  // namespace engine
