/*
 * Keeps one map from names to clips, filled by Add and by WAV files read on demand. Get logs a
 * failure and stores a null for that name; Find only returns the reason, which suits the scene
 * field reader, as that turns it into a FieldError.
 */
#include "engine/audio/AudioLibrary.h"

#include <map>
#include <string>

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonFields.h"

namespace engine {
namespace {

// Names already asked for; a failed read is kept as none, so it is reported once.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& clips() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> c;
  return c;
}

}  // namespace

void AudioLibrary::Add(std::shared_ptr<const AudioClip> clip) {
  // The clip is dereferenced here, so it must not be null.
  std::string name = clip->name();
  clips()[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(std::string_view name) {
  // A stored null is returned too, so a name that failed is neither searched for nor logged again.
  if (auto it = clips().find(name); it != clips().end()) return it->second;
  std::string error;
  auto clip = Find(name, error);
  if (!clip) {
    Log("AUDIO: no sound \"" + std::string(name) + "\": " + error);
    clips().emplace(std::string(name), nullptr);
  }
  return clip;
}

// A failure is not kept here: Get keeps it, so that it is reported once.
std::shared_ptr<const AudioClip> AudioLibrary::Find(std::string_view name, std::string& error) {
  // A null kept by Get does not count here: the file is looked for again, and if it now reads, it
  // replaces the null below.
  if (auto it = clips().find(name); it != clips().end() && it->second) return it->second;
  std::optional<std::filesystem::path> file = Assets::FileOf("sounds", name, ".wav", error);
  if (!file) return nullptr;
  auto clip = ReadWav(*file, std::string(name), error);
  if (!clip) {
    error = file->string() + ": " + error;
    return nullptr;
  }
  clips()[std::string(name)] = clip;
  return clip;
}

// Clips held elsewhere live on through their shared pointers.
void AudioLibrary::Reset() { clips().clear(); }

void ReadFieldValue(const Json& in, std::shared_ptr<const AudioClip>& clip) {
  if (in.is_null()) {
    clip = nullptr;
    return;
  }
  if (!in.is_string()) throw FieldError("expected the name of a sound, or null");
  const std::string& name = in.get_ref<const std::string&>();
  std::string error;
  clip = AudioLibrary::Find(name, error);
  if (!clip) throw FieldError("no sound \"" + name + "\" (" + error + ")");
}

void WriteFieldValue(const std::shared_ptr<const AudioClip>& clip, Json& out) {
  out = clip ? Json(clip->name()) : Json(nullptr);
}

}  // namespace engine
