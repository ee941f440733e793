// Plays sounds on its object: its own clip (Play, Stop, loop) and one-shots, which overlap each
// other and the clip. Volume and mute apply to all of them as they play; a muted sound goes on
// silently and ends when it would have. Sounds play through the mixer of the source's world
// (AudioMixer); disabling the source, or deactivating its object, stops them.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
 public:
  // In files, the clip's name in the AudioLibrary, or null.
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0 to 1
  bool mute = false;
  bool loop = false;         // the clip starts over at its end; read as it plays
  bool playOnAwake = false;  // plays the clip whenever the source is enabled

  void Fields(FieldVisitor& v);

  // Starts the clip from its beginning, cutting the clip if it was playing; one-shots go on.
  void Play();
  // Cuts every sound of the source: the clip and the one-shots.
  void Stop();
  void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1);
  // True while the clip or any one-shot of the source is sounding.
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The mixer to play `sound` through; none when the source cannot play it (one message per
  // source: no sound, a disabled source, or a world without a mixer).
  AudioMixer* Ready(const AudioClip* sound);
  bool warned_ = false;
};

}  // namespace engine
