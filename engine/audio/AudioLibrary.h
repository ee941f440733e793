// Sounds by name: clips the game made in code and added here, else <folder>/sounds/<name>.wav
// under the content folder (Assets::Folder()), read on first use and kept. A name that is
// neither gives one "AUDIO:" line and none, which plays nothing.
//
// Scene files name clips the same way: a clip field is the clip's name, or null. Copies
// (Instantiate) carry a clip by its name too, so a clip made in code must be added here first.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/data/Reflection.h"

namespace engine {

class AudioLibrary {
 public:
  // Under its own name, replacing a clip of that name.
  static void Add(std::shared_ptr<const AudioClip> clip);
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  // As Get, without a log line: none when there is no such sound, and `error` says why.
  static std::shared_ptr<const AudioClip> Find(std::string_view name, std::string& error);
  // Forgets every clip; for tests.
  static void Reset();
};

// The file form of clip fields (see Reflection.h); an unknown name is a FieldError.
void ReadFieldValue(const Json& in, std::shared_ptr<const AudioClip>& clip);
void WriteFieldValue(const std::shared_ptr<const AudioClip>& clip, Json& out);

}  // namespace engine
