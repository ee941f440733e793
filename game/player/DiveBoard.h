// The diving board's trigger: when the player leaves it, the board bounces and twangs.
#pragma once

#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class DiveBoard : public engine::Component {
 public:
  engine::Ref<engine::AnimationPlayer> anim;  // its default clip is the bounce
  std::shared_ptr<const engine::AudioClip> audioClip;

  void Fields(engine::FieldVisitor& v);

 protected:
  void OnTriggerExit(engine::Collider& other) override;
};
