/*
 * Joins the world's mixer when enabled and leaves it when disabled; without a mixer, neither does
 * anything.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioListener::OnEnable() {
  if (AudioMixer* mixer = world().Get<AudioMixer>()) mixer->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (AudioMixer* mixer = world().Get<AudioMixer>()) mixer->RemoveListener(*this);
}

}  // namespace engine
