/*
 * Bounces a dish once its collect flight ends, then lights both glow lines; the hook inherited
 * from the listener base starts the routine.
 */
#include "game/inventory/PlateStackAnimation.h"

#include <algorithm>

#include "game/core/Tween.h"

using namespace engine;

void PlateStackAnimation::Fields(FieldVisitor& v) {
  StackAnimationListener::Fields(v);
  v.Field("plateGlowLine", plateGlowLine);
  v.Field("foodGlowLine", foodGlowLine);
  v.Field("speedChangeCurve", speedChangeCurve);
  v.Field("scaleChangesCurve", scaleChangesCurve);
}

void PlateStackAnimation::OnCollectAnimationEnd() { StartRoutine(Bounce()); }

Routine PlateStackAnimation::Bounce() {
  const vec3 base = transform().LocalScale();
  co_await Tween(
      kBounceDuration,
      [&](float t) {
        const float s = std::clamp(speedChangeCurve.Evaluate(t), 0.f, 1.f);
        // The scale curve multiplies the starting scale and the speed curve blends towards that:
        // 1.2 and 0.5 show 1.1 times the base.
        transform().SetLocalScale(glm::mix(base, base * scaleChangesCurve.Evaluate(t), s));
      },
      kBeforeDrawing);
  if (foodGlowLine) foodGlowLine->Glow();
  if (plateGlowLine) plateGlowLine->Glow();
}
