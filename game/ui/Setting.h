// The settings toggles, sound and vibration: each a stored 1/0 switch with an icon and a
// header. The sound switch also flips the audio player's own mute setting, which the mute button
// flips alone, so the two can disagree (the sound row may read ON while the game is muted).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/StoreKeys.h"

class Setting : public engine::Component {
 public:
  static constexpr std::string_view vibrationKey = StoreKeys::Vibrate;
  static constexpr std::string_view soundKey = StoreKeys::Sound;
  static inline bool isVibrationOn = true;
  static inline bool isSoundOn = true;

  engine::Ref<engine::UIImage> vibrationIcon;
  engine::Ref<engine::UIImage> soundIcon;
  std::string vibrateOff, vibrateOn, soundOff, soundOn;  // sprite names
  engine::Ref<engine::UIText> vibrationHeader;
  engine::Ref<engine::UIText> soundHeader;
  bool isOpen = false;  // run-time: flipped by the gear; nothing reads it

  void Fields(engine::FieldVisitor& v);

  // The widget's button clicks.
  void OnGearClick() { isOpen = !isOpen; }
  void OnVibrateClick();
  void OnSoundClick();

 protected:
  void Awake() override;

 private:
  void RefreshVibration();
  void RefreshSound();
};
