/*
 * Registers a listener with its world's mixer while it is enabled, and does nothing in a world
 * without one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioListener::OnEnable() {
  if (AudioMixer* mixer = AudioMixer::Of(world())) mixer->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (AudioMixer* mixer = AudioMixer::Of(world())) mixer->RemoveListener(*this);
}

}  // namespace engine
