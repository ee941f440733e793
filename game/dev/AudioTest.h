// A developer's bench for the pooled sounds: space plays `audioevent`, B starts `Loop`, N stops
// it, and the down and up arrows turn `Loop`'s volume down and up by 0.1.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class HyperAudioEvent;
class HyperAudioEvent_loop;

class AudioTest : public engine::Component {
 public:
  HyperAudioEvent* audioevent = nullptr;
  HyperAudioEvent_loop* Loop = nullptr;
  float Volume = 1;  // 0 to 1

  void Fields(engine::FieldVisitor& v);
  void Update() override;

 private:
  void ChangeVolume(float by);
};
