// An item that can stand in a pile (a fish at a station, a dish on a plate). Its root moves to
// its slot at once; its visible part, `graphicChild`, follows with an animation: an arc from
// where it was (the collect flight) when it joins a pile, or a short slide (the move) when an
// item below it left. Each call starts a routine of its own: one already running is not stopped.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class StackData : public engine::Component {
 public:
  // Raised one frame after the flight or the move has put the picture on its slot.
  engine::Event<> OnCollectAnimationEnd;
  engine::Event<> OnMoveAnimationEnd;

  // Editor-set.
  engine::Ref<engine::GameObject> stackPosition;  // where the next item of a pile stands
  engine::Ref<engine::GameObject> graphicChild;   // the visible part, a child of this item
  engine::Curve moveSpeedCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  engine::Curve collectSpeedCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

  void Fields(engine::FieldVisitor& v);

  // Puts the item's root at `position` with no rotation, leaves the picture where it is, and
  // starts the collect flight (ending at world `rotation`, `duration` seconds, raised by
  // `hightCoef` times its length) or the move (after `dropDelay` seconds; 0.25 s long).
  void SetStackPosition(engine::vec3 position, engine::quat rotation, bool isGettingCollect,
                        float dropDelay, float duration, float hightCoef);

  static constexpr float kMoveDuration = 0.25f;

 private:
  engine::Routine CollectAnimation(engine::quat rotation, float duration, float hightCoef);
  engine::Routine MoveAnimation(float dropDelay);
};
