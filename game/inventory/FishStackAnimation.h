// A fish landing on a pile bounces ("PlaceBounce") and shines.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/GlowLine.h"
#include "game/inventory/StackAnimationListener.h"

class FishStackAnimation : public StackAnimationListener {
 public:
  // Editor-set.
  engine::Ref<engine::AnimationPlayer> anim;
  engine::Ref<GlowLine> glow;  // may be none

  void Fields(engine::FieldVisitor& v);

  void OnCollectAnimationEnd() override;
};
