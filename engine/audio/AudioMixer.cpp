/*
 * Turns the playing voices into one block of samples a frame. Start and Stop edit the voice list;
 * Render works out how many device samples the frame covers, lets Advance move each voice and add
 * it in, drops the ended ones, then limits and writes the block. Voices move on even when nothing
 * is heard.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t kVoicesReserved = 64;

}  // namespace

// The release share shrinks the gap to full volume to 1/e, about 37 %, in kRelease seconds at the
// device's rate. It reads device_, which must therefore stay declared before it and must not be
// null.
AudioMixer::AudioMixer(World& world, std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)),
      limiterRelease_(1 - std::exp(-1 / (kRelease * static_cast<float>(device_->sampleRate())))) {
  voices_.reserve(kVoicesReserved);
  mix_.reserve(static_cast<size_t>(std::ceil(Time::maximumDeltaTime() * device_->sampleRate())) +
               1);
  // Listeners enabled before this mixer existed could not join it then, so they are gathered here.
  for (AudioListener* listener : world.FindObjectsOfType<AudioListener>())
    if (listener->isActiveAndEnabled()) AddListener(*listener);
}

// ---- voices

void AudioMixer::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                       float volumeScale, bool oneShot) {
  if (!oneShot) Stop(source, false);
  if (countingClips_) ++clipsStarted_[clip->name()];
  voices_.push_back({&source, std::move(clip), 0, volumeScale, oneShot});
}

void AudioMixer::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices_,
                [&](const Voice& v) { return v.source == &source && (oneShotsToo || !v.oneShot); });
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source; });
}

bool AudioMixer::Advance(Voice& voice, const AudioSource& source, size_t frames, float* mix) const {
  const std::vector<float>& data = voice.clip->data();
  const double length = static_cast<double>(data.size());
  // A 22050 Hz clip on a 48000 Hz device moves on 0.459375 clip samples per device sample, so
  // positions fall between samples and are blended.
  const double step = static_cast<double>(voice.clip->frequency()) / device_->sampleRate();
  const bool loops = !voice.oneShot && source.loop && length > 0;
  const float gain = source.mute ? 0.f : std::clamp(source.volume, 0.f, 1.f) * voice.volumeScale;
  if (mix && gain > 0) {
    double at = voice.position;
    for (size_t i = 0; i < frames; ++i, at += step) {
      if (loops)
        at = std::fmod(at, length);
      else if (at >= length)
        break;
      auto index = static_cast<size_t>(at);
      // A loop's last sample blends towards its first, so the seam does not dip; any other clip's
      // last blends towards silence.
      float next = index + 1 < data.size() ? data[index + 1] : loops ? data[0] : 0.f;
      float blend = static_cast<float>(at - index);
      mix[i] += gain * (data[index] + (next - data[index]) * blend);
    }
  }
  voice.position += frames * step;
  if (loops) voice.position = std::fmod(voice.position, length);
  return loops || voice.position < length;
}

void AudioMixer::Render() {
  // At 22050 Hz a 1/60 s frame needs 367.5 samples: 367 go out, and the half left over makes the
  // next block 368.
  pendingFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * device_->sampleRate();
  const auto frames = static_cast<size_t>(pendingFrames_);
  pendingFrames_ -= static_cast<double>(frames);
  const bool heard = device_->audible() && !listeners_.empty();
  if (heard) mix_.assign(frames, 0.f);
  float* mix = heard && !muted_ ? mix_.data() : nullptr;  // muted: silence, still in time
  std::erase_if(voices_, [&](Voice& voice) {
    const AudioSource* source = voice.source.Get();
    return !source || !Advance(voice, *source, frames, mix);
  });
  if (!heard) return;
  Limit(mix_);
  device_->Write(mix_);
}

void AudioMixer::Limit(std::vector<float>& mix) {
  for (float& s : mix) {
    const float level = std::abs(s);
    // Turning down is immediate, so this very sample keeps to the ceiling: at full gain a level of
    // 1.9 sets the gain to 0.5, giving 0.95.
    if (level * limiterGain_ > kCeiling) limiterGain_ = kCeiling / level;
    s *= limiterGain_;
    limiterGain_ += (1 - limiterGain_) * limiterRelease_;
  }
}

// ---- listeners

void AudioMixer::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) return;
  listeners_.push_back(&listener);
  if (listeners_.size() > 1 && !warnedListeners_) {
    warnedListeners_ = true;
    Log("AUDIO: " + std::to_string(listeners_.size()) + " audio listeners are enabled (\"" +
        listeners_[0]->name() + "\", \"" + listener.name() + "\"); a scene should have one");
  }
}

void AudioMixer::RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace engine
