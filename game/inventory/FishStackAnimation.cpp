/*
 * Answers the end of a collect animation with a bounce and a glow, skipping whichever reference is
 * unset.
 */
#include "game/inventory/FishStackAnimation.h"

void FishStackAnimation::Fields(engine::FieldVisitor& v) {
  StackAnimationListener::Fields(v);
  v.Field("anim", anim);
  v.Field("glow", glow);
}

void FishStackAnimation::OnCollectAnimationEnd() {
  if (anim) anim->Play("PlaceBounce");
  if (glow) glow->Glow();
}
