/*
 * Moves a pile item in two parts: the root jumps to its slot while the picture keeps its world
 * pose, and a routine then shrinks the picture's local offset to zero, by an arc or a delayed
 * slide.
 */
#include "game/inventory/StackData.h"

#include <algorithm>

#include "game/core/Tween.h"

using namespace engine;

void StackData::Fields(FieldVisitor& v) {
  v.Field("stackPosition", stackPosition);
  v.Field("graphicChild", graphicChild);
  v.Field("moveSpeedCurve", moveSpeedCurve);
  v.Field("collectSpeedCurve", collectSpeedCurve);
}

void StackData::SetStackPosition(vec3 position, quat rotation, bool isGettingCollect,
                                 float dropDelay, float duration, float hightCoef) {
  if (GameObject* picture = graphicChild.Get()) {
    // The picture moves along with its parent, so its world pose is read before the root jumps and
    // written back afterwards.
    const vec3 seenAt = picture->transform().Position();
    const quat seenAs = picture->transform().Rotation();
    transform().SetPositionAndRotation(position, quat(1, 0, 0, 0));
    picture->transform().SetPositionAndRotation(seenAt, seenAs);
  } else {
    transform().SetPositionAndRotation(position, quat(1, 0, 0, 0));
  }
  if (isGettingCollect)
    StartRoutine(CollectAnimation(rotation, duration, hightCoef));
  else
    StartRoutine(MoveAnimation(dropDelay));
}

// The picture's offset from the slot shrinks to nothing along an arc raised by its length.
Routine StackData::CollectAnimation(quat rotation, float duration, float hightCoef) {
  // Without a picture the routine ends here and raises no event.
  if (!graphicChild) co_return;
  const vec3 start = graphicChild->transform().LocalPosition();
  // The curve rises half as high as its control point: an offset of length 2 with hightCoef 1
  // peaks 1 above the straight line's midpoint.
  const vec3 middle = start * 0.5f + kUp * glm::length(start) * hightCoef;
  const quat startRotation = graphicChild->transform().Rotation();
  co_await Tween(
      duration,
      [&](float t) {
        if (!graphicChild) return;
        const float s = std::clamp(collectSpeedCurve.Evaluate(t), 0.f, 1.f);
        Transform& picture = graphicChild->transform();
        picture.SetLocalPosition(QuadraticBezier(start, middle, vec3(0), s));
        // Turns by t, not s, so the speed curve shapes the path but not the rotation.
        picture.SetRotation(Nlerp(startRotation, rotation, t));
      },
      kBeforeDrawing);
  OnCollectAnimationEnd.Raise();
}

Routine StackData::MoveAnimation(float dropDelay) {
  co_await Seconds(dropDelay);
  if (!graphicChild) co_return;
  // Read after the delay, so the slide starts from wherever the picture is by then.
  const vec3 start = graphicChild->transform().LocalPosition();
  co_await Tween(
      kMoveDuration,
      [&](float t) {
        if (!graphicChild) return;
        const float s = std::clamp(moveSpeedCurve.Evaluate(t), 0.f, 1.f);
        graphicChild->transform().SetLocalPosition(glm::mix(start, vec3(0), s));
      },
      kBeforeDrawing);
  OnMoveAnimationEnd.Raise();
}
