// WAV files of the project's own sounds: 16-bit PCM or 32-bit float samples, mono or stereo
// (mixed down to mono) on reading; 16-bit mono PCM on writing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clip in the file, named `name`; none when the file cannot be read, with the reason in
// `error`.
std::shared_ptr<const AudioClip> ReadWav(const std::filesystem::path& file, std::string name,
                                         std::string& error);
bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

}  // namespace engine
