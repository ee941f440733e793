// The sound card through SDL: the mixer's mono frames are queued to the device, which plays
// them on its own thread. A small cushion of silence is kept in front so that a frame that
// arrives a little late does not click, and the queue never grows past a fraction of a second
// (after a pause or a long frame the backlog is dropped rather than heard late).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // The default output, or none with the reason in `error` (no sound card, no audio server).
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int sampleRate() const override { return kSampleRate; }
  void Write(std::span<const float> samples) override;
  // Samples waiting to be played.
  size_t queued() const;

  static constexpr int kSampleRate = 48000;
  static constexpr size_t kCushion = kSampleRate / 20;    // 50 ms
  static constexpr size_t kMostQueued = kSampleRate / 4;  // 250 ms

 private:
  explicit SdlAudioDevice(SDL_AudioDeviceID id) : id_(id) {}
  SDL_AudioDeviceID id_;
};

}  // namespace engine
