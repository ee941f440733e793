#include "engine/audio/AudioLibrary.h"

#include <map>
#include <string>

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine {
namespace {

// Names already asked for; a failed read is kept as none, so it is reported once.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& clips() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> c;
  return c;
}

}  // namespace

void AudioLibrary::Add(std::shared_ptr<const AudioClip> clip) {
  std::string name = clip->name();
  clips()[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(std::string_view name) {
  if (auto it = clips().find(name); it != clips().end()) return it->second;
  auto file = Assets::Folder() / "sounds" / (std::string(name) + ".wav");
  std::string error;
  auto clip = ReadWav(file, std::string(name), error);
  if (!clip) Log("AUDIO: no sound \"" + std::string(name) + "\": " + file.string() + ": " + error);
  return clips().emplace(std::string(name), std::move(clip)).first->second;
}

void AudioLibrary::Reset() { clips().clear(); }

}  // namespace engine
