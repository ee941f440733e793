/*
 * Synthesizes short effects as sample arrays. Each factory passes Make a wave function; Make calls
 * it once per sample, in time order, and scales the result by the volume and the envelope. Chirp
 * and Click rely on that order, since their lambdas carry state from one sample to the next.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// Rises linearly over 5 ms, then falls as the square of the time left.
float Envelope(float t, float seconds) {
  // Halfway through a 0.1 s sound the attack is complete and half the time is left, so the gain is
  // 0.25.
  float attack = std::min(t / 0.005f, 1.f);
  float left = 1 - t / seconds;
  return attack * left * left;
}

// `wave(t, dt)` gives the raw sample at time t, one sample step dt after the one before.
template <class Wave>
std::shared_ptr<const AudioClip> Make(std::string name, float seconds, float volume, Wave&& wave) {
  const int rate = AudioClip::kSynthRate;
  // A zero or negative duration gives an empty clip, so the envelope never divides by it.
  const auto count = static_cast<size_t>(std::max(seconds, 0.f) * rate);
  std::vector<float> samples(count);
  const float dt = 1.f / rate;
  for (size_t i = 0; i < count; ++i) {
    float t = i * dt;
    samples[i] = volume * Envelope(t, seconds) * wave(t, dt);
  }
  return std::make_shared<const AudioClip>(std::move(name), rate, std::move(samples));
}

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds,
                                                 float volume) {
  return Make(std::move(name), seconds, volume,
              [hertz](float t, float) { return std::sin(kTwoPi * hertz * t); });
}

std::shared_ptr<const AudioClip> AudioClip::Chirp(std::string name, float fromHertz, float toHertz,
                                                  float seconds, float volume) {
  // The phase is summed step by step because sin(2π * f(t) * t) would overshoot the glide: from
  // 400 to 800 Hz it would end at 1200 Hz.
  float phase = 0;
  return Make(std::move(name), seconds, volume, [&](float t, float dt) {
    float sample = std::sin(phase);
    phase += kTwoPi * (fromHertz + (toHertz - fromHertz) * t / seconds) * dt;
    return sample;
  });
}

std::shared_ptr<const AudioClip> AudioClip::Click(std::string name, float seconds, float volume) {
  uint32_t state = 0x9E3779B9u;
  float low = 0;
  return Make(std::move(name), seconds, volume, [&](float, float) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and map to [-1, 1).
    float noise = static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1;
    low += 0.5f * (noise - low);  // softens the hiss a little
    return low;
  });
}

}  // namespace engine
