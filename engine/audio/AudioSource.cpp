/*
 * Checks that a sound can be played and hands it to the world's mixer, which holds the playing
 * voices; the source keeps no playback position itself. Enabling starts the clip if playOnAwake is
 * set, and disabling stops everything.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("mute", mute);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
}

// Null means the sound cannot play. The first problem is logged once per source; later ones, even
// of another kind, stay silent.
AudioMixer* AudioSource::Ready(const AudioClip* sound) {
  AudioMixer* mixer = world().Get<AudioMixer>();
  const char* problem = !sound                  ? "has nothing to play (no clip)"
                        : !isActiveAndEnabled() ? "is disabled, so it plays nothing"
                        : !mixer                ? "plays nothing: its world has no audio mixer"
                                                : nullptr;
  if (!problem) return mixer;
  if (!warned_) Log("AUDIO: \"" + name() + "\" " + problem);
  warned_ = true;
  return nullptr;
}

void AudioSource::Play() {
  if (AudioMixer* mixer = Ready(clip.get())) mixer->Start(*this, clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
  if (AudioMixer* mixer = Ready(sound.get()))
    mixer->Start(*this, std::move(sound), volumeScale, true);
}

void AudioSource::Stop() {
  // Skips Ready, so stopping works while disabled and logs nothing; one-shots end too.
  if (AudioMixer* mixer = world().Get<AudioMixer>()) mixer->Stop(*this, true);
}

bool AudioSource::isPlaying() const {
  AudioMixer* mixer = world().Get<AudioMixer>();
  return mixer && mixer->IsPlaying(*this);
}

void AudioSource::OnEnable() {
  // The clip check keeps a source without one from logging.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
