// The mute button: flips the audio player's stored mute setting and shows it, also when
// something else (the settings' sound row) flips it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"

class MuteBtn : public engine::Component {
 public:
  engine::Ref<engine::UIImage> muteImage;
  std::string muteSprite, unMuteSprite;  // shown while muted, while not

  void Fields(engine::FieldVisitor& v);

  // The button's click; does nothing while no audio player is live.
  void OnClick();

 protected:
  void Start() override;

 private:
  void Refresh();
  void OnMuteChanged(bool) { Refresh(); }
};
