// Where the mix goes: mono samples at the device's rate, written once per frame. A window run
// plugs SDL audio in behind this interface; a headless run uses SilentDevice.
#pragma once

#include <span>
#include <vector>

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

// Keeps every sample it is given: a headless run's mix, written to a WAV file at its end.
class RecordingDevice final : public AudioDevice {
 public:
  explicit RecordingDevice(int sampleRate = 48000) : sampleRate_(sampleRate) {}
  int sampleRate() const override { return sampleRate_; }
  void Write(std::span<const float> samples) override {
    samples_.insert(samples_.end(), samples.begin(), samples.end());
  }
  const std::vector<float>& samples() const { return samples_; }

 private:
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
