// The ears of the scene: the mixer's sound is heard only while an audio listener is enabled (sounds
// play on and end by time regardless). A scene has one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
