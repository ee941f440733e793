// Where the mix goes: mono samples at the device's rate, written once per frame. A window run
// plugs SDL audio in behind this interface; a headless run uses SilentDevice.
#pragma once

#include <span>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int sampleRate() const = 0;
  // False when nothing would be heard: the mixer then only keeps time and writes nothing.
  virtual bool audible() const { return true; }
  virtual void Write(std::span<const float> samples) = 0;
};

// Hears nothing: sounds still start, play out and end by time, as in a window run.
class SilentDevice final : public AudioDevice {
 public:
  explicit SilentDevice(int sampleRate = 48000) : sampleRate_(sampleRate) {}
  int sampleRate() const override { return sampleRate_; }
  bool audible() const override { return false; }
  void Write(std::span<const float>) override {}

 private:
  int sampleRate_;
};

}  // namespace engine
