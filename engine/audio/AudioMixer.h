// The audio of one World: it plays the voices of its audio sources, advancing them in the render
// step of every frame (so after every Update, routine and LateUpdate of the frame), by the
// frame's unscaled step: sounds keep the pace of the clock whatever the time scale, and a
// headless run with a fixed step ends them on the same frame every time. The mix goes to the
// device; with a silent one, or no enabled AudioListener, it only keeps time. A limiter on the
// whole mix keeps it under kCeiling: where the sounds together would pass it, the mix turns down
// at once just enough and comes back smoothly (a crowd of sounds is heard softer, never clipped).
//
// The world makes it (`world.Add<AudioMixer>(device)`); sources and listeners find it through
// `world().Get<AudioMixer>()`. Steady frames allocate nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioMixer final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Audio;
  static constexpr float kCeiling = 0.95f;  // the loudest sample written (-0.45 dBFS)
  static constexpr float kRelease = 0.2f;   // s: the limiter's way back to full volume

  explicit AudioMixer(World& world,
                      std::unique_ptr<AudioDevice> device = std::make_unique<SilentDevice>());
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioDevice& device() { return *device_; }
  // Sounds playing now, one-shots counted one by one.
  size_t voiceCount() const { return voices_.size(); }

  // Silences the whole mix (the platform's, such as a window that lost the focus); the sounds
  // go on in time and are heard again where they are when it ends. Apart from the game's mute.
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // From now on, counts the sounds started by their clips' names (a recorded run lists what was
  // heard); off by default, as a new name costs an allocation.
  void CountClips() { countingClips_ = true; }
  const std::map<std::string, int, std::less<>>& clipsStarted() const { return clipsStarted_; }

  void Render() override;

 private:
  friend class AudioSource;
  friend class AudioListener;

  struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in the clip's samples
    float volumeScale = 1;
    bool oneShot = false;  // the source's own clip otherwise: one at a time, and it may loop
  };

  void Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
             bool oneShot);
  void Stop(const AudioSource& source, bool oneShotsToo);
  bool IsPlaying(const AudioSource& source) const;
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  // Moves a voice on by `frames` device samples, adding it into `mix` if not null; false once
  // it has ended.
  bool Advance(Voice& voice, const AudioSource& source, size_t frames, float* mix) const;
  void Limit(std::vector<float>& mix);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  std::vector<AudioListener*> listeners_;
  double pendingFrames_ = 0;  // the part of a device sample that the last frames left over
  float limiterGain_ = 1;
  float limiterRelease_;  // the share of the way back to full volume the gain goes a sample
  bool warnedListeners_ = false;
  bool muted_ = false;
  bool countingClips_ = false;
  std::map<std::string, int, std::less<>> clipsStarted_;
};

}  // namespace engine
