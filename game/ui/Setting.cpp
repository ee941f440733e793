/*
 * Keeps the two switches in static flags that Awake loads from the store; a click flips its flag,
 * stores it as 1 or 0 and redraws that row's icon and header.
 */
#include "game/ui/Setting.h"

#include "engine/prefs/Prefs.h"
#include "game/core/AudioPlayer.h"
#include "game/core/GameSounds.h"

using engine::Prefs;

void Setting::Fields(engine::FieldVisitor& v) {
  v.Field("vibrationIcon", vibrationIcon);
  v.Field("soundIcon", soundIcon);
  v.Field("vibrateOff", vibrateOff);
  v.Field("vibrateOn", vibrateOn);
  v.Field("soundOff", soundOff);
  v.Field("soundOn", soundOn);
  v.Field("vibrationHeader", vibrationHeader);
  v.Field("soundHeader", soundHeader);
}

void Setting::Awake() {
  isOpen = false;
  // A missing key reads as 1, so both switches start on; a stored value other than 1 counts as
  // off.
  isVibrationOn = Prefs::GetInt(vibrationKey, 1) == 1;
  isSoundOn = Prefs::GetInt(soundKey, 1) == 1;
  RefreshVibration();
  RefreshSound();
}

void Setting::OnVibrateClick() {
  PlaySound(GameSound::Button);
  isVibrationOn = !isVibrationOn;
  Prefs::SetInt(vibrationKey, isVibrationOn ? 1 : 0);
  RefreshVibration();
}

void Setting::OnSoundClick() {
  PlaySound(GameSound::Button);
  isSoundOn = !isSoundOn;
  Prefs::SetInt(soundKey, isSoundOn ? 1 : 0);
  RefreshSound();
  // ChangeMute flips the setting and is not told isSoundOn, so it must run exactly once per click;
  // a second call would undo the first.
  if (AudioPlayer::Instance) AudioPlayer::Instance->ChangeMute();
}

void Setting::RefreshVibration() {
  if (vibrationIcon) vibrationIcon->sprite = isVibrationOn ? vibrateOn : vibrateOff;
  if (vibrationHeader) vibrationHeader->text = isVibrationOn ? "VIBRATION : ON" : "VIBRATION : OFF";
}

void Setting::RefreshSound() {
  if (soundIcon) soundIcon->sprite = isSoundOn ? soundOn : soundOff;
  if (soundHeader) soundHeader->text = isSoundOn ? "SOUND : ON" : "SOUND : OFF";
}
