// A sound: mono samples in [-1, 1] at a sample rate. Clips are made by formula (the factories
// below, for the game's effects) or read from WAV files the project makes (Wav.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSynthRate = 22050;

  AudioClip(std::string name, int frequency, std::vector<float> samples)
      : name_(std::move(name)), frequency_(frequency), data_(std::move(samples)) {}

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }  // samples per second
  size_t samples() const { return data_.size(); }
  float length() const { return static_cast<float>(data_.size()) / frequency_; }  // seconds
  const std::vector<float>& data() const { return data_; }

  // Short sounds made by formula. Each rises within 5 ms and fades to nothing by its end, so it
  // starts and stops without a click; `volume` is its peak.
  static std::shared_ptr<const AudioClip> Tone(std::string name, float hertz, float seconds,
                                               float volume = 0.5f);
  // A tone that glides from one pitch to another (a rising chirp for a reward, a falling one for
  // a splash).
  static std::shared_ptr<const AudioClip> Chirp(std::string name, float fromHertz, float toHertz,
                                                float seconds, float volume = 0.5f);
  // A burst of noise that dies away fast: a tap, a button click. The same every run.
  static std::shared_ptr<const AudioClip> Click(std::string name, float seconds = 0.03f,
                                                float volume = 0.5f);

 private:
  std::string name_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace engine
