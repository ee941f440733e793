/*
 * Passes one-shot effects from static calls to the live player's source, and keeps the mute flag
 * both in the preferences store and on that source. Awake copies the stored flag to the source and
 * ChangeMute flips both, while SetSettingMute by itself leaves the source as it is.
 */
#include "game/core/AudioPlayer.h"

#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"

using engine::Prefs;

void AudioPlayer::Fields(engine::FieldVisitor& v) { v.Field("audioSource", audioSource); }

engine::AudioSource* AudioPlayer::LiveSource() {
  return Instance ? Instance->audioSource.Get() : nullptr;
}

void AudioPlayer::Play(std::shared_ptr<const engine::AudioClip> clip) {
  if (engine::AudioSource* source = LiveSource()) source->PlayOneShot(std::move(clip));
}

void AudioPlayer::Stop() {
  if (engine::AudioSource* source = LiveSource()) source->Stop();
}

// Anything but 1 (a missing key included) reads as sound on.
bool AudioPlayer::SettingMute() const { return Prefs::GetInt(StoreKeys::AudioPlayer, 0) == 1; }

void AudioPlayer::SetSettingMute(bool muted) {
  Prefs::SetInt(StoreKeys::AudioPlayer, muted ? 1 : 0);
  MuteChangedEvent.Raise(muted);
}

// The source is switched before the event goes out, so handlers already find it in its new state.
void AudioPlayer::ChangeMute() {
  const bool muted = !SettingMute();
  if (audioSource) audioSource->mute = muted;
  SetSettingMute(muted);
}

void AudioPlayer::Awake() {
  if (audioSource) audioSource->mute = SettingMute();
  Instance = this;
}

void AudioPlayer::OnDestroy() {
  // A newer player may have taken over Instance, and its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}
