// A dish landing on a plate swells and settles (its own scale times `scaleChangesCurve`, paced
// by `speedChangeCurve`, over 0.35 s), then the food and its plate shine.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/GlowLine.h"
#include "game/inventory/StackAnimationListener.h"

class PlateStackAnimation : public StackAnimationListener {
 public:
  // Editor-set.
  engine::Ref<GlowLine> plateGlowLine;
  engine::Ref<GlowLine> foodGlowLine;
  engine::Curve speedChangeCurve = engine::Curve::Linear(0, 0, 1, 1);
  engine::Curve scaleChangesCurve = engine::Curve::Linear(0, 1, 1, 1);

  void Fields(engine::FieldVisitor& v);

  void OnCollectAnimationEnd() override;

  static constexpr float kBounceDuration = 0.35f;

 private:
  engine::Routine Bounce();
};
