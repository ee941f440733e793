/*
 * Binds each sound component and asset class to a text name equal to its class name, and fills the
 * clip library in the same pass. HyperAudioEvent itself is abstract, so its four concrete kinds
 * are registered instead.
 */
#include "game/core/AudioTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/AnimatorAudioPlayer.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioPlayer.h"
#include "game/core/AudioSourcePool.h"
#include "game/core/GameSounds.h"
#include "game/core/HyperAudioEvent.h"
#include "game/core/Soundscape.h"

void RegisterAudioTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<AudioPlayer>("AudioPlayer");
  TypeRegistry::RegisterComponent<AnimatorAudioPlayer>("AnimatorAudioPlayer")
      .Method("PlayAudio", &AnimatorAudioPlayer::PlayAudio)
      .Method("StopAudio", &AnimatorAudioPlayer::StopAudio);
  TypeRegistry::RegisterComponent<AudioManager>("AudioManager");
  TypeRegistry::RegisterComponent<AudioSourcePool>("AudioSourcePool");
  TypeRegistry::RegisterComponent<Soundscape>("Soundscape");
  // Until this has run, the clip table behind PlaySound and PlaySoundAt is empty and both stay
  // silent.
  MakeGameSounds();
  TypeRegistry::RegisterAsset<HyperAudioEvent_Simple>("HyperAudioEvent_Simple");
  TypeRegistry::RegisterAsset<HyperAudioEvent_loop>("HyperAudioEvent_loop");
  TypeRegistry::RegisterAsset<HyperAudioEvent_Random>("HyperAudioEvent_Random");
  TypeRegistry::RegisterAsset<HyperAudioEvent_Sequenced>("HyperAudioEvent_Sequenced");
}
