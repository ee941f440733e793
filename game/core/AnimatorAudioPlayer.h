// Lets animation events play sounds through the AudioPlayer: "PlayAudio" with a clip's name in
// the audio library, and "StopAudio".
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class AnimatorAudioPlayer : public engine::Component {
 public:
  bool mute = false;  // plays nothing while set

  void Fields(engine::FieldVisitor& v);

  void PlayAudio(std::string_view clip);
  void StopAudio();
};
