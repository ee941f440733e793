/*
 * Keeps the button's sprite in step with the audio player's mute setting, which is read afresh at
 * each refresh and not stored here.
 */
#include "game/ui/MuteBtn.h"

#include "game/core/AudioPlayer.h"
#include "game/core/GameSounds.h"

void MuteBtn::Fields(engine::FieldVisitor& v) {
  v.Field("muteImage", muteImage);
  v.Field("muteSprite", muteSprite);
  v.Field("unMuteSprite", unMuteSprite);
}

void MuteBtn::Start() {
  if (AudioPlayer::Instance)
    AudioPlayer::Instance->MuteChangedEvent.Add(this, &MuteBtn::OnMuteChanged);
  Refresh();
}

void MuteBtn::OnClick() {
  PlaySound(GameSound::Button);
  if (AudioPlayer::Instance) AudioPlayer::Instance->ChangeMute();
  Refresh();
}

void MuteBtn::Refresh() {
  // Without a live audio player this counts as not muted, so unMuteSprite shows.
  bool muted = AudioPlayer::Instance && AudioPlayer::Instance->SettingMute();
  if (muteImage) muteImage->sprite = muted ? muteSprite : unMuteSprite;
}
