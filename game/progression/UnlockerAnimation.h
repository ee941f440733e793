// A pay pad's looks: a ring that grows and turns while the player stands on the pad and shrinks
// back when the player leaves, the pad's content (price, icon) growing and shrinking with it,
// and a bar that eases towards the share paid.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"

class StationUnlocker;

class UnlockerAnimation : public engine::Component {
 public:
  // Editor-set.
  engine::Curve outlineChangesCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  engine::Curve contentChangesCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  engine::Ref<StationUnlocker> chefUnlocker;  // the pad whose price the bar shows
  engine::Ref<engine::GameObject> outlineRing;
  engine::Ref<engine::GameObject> contentObjects;
  engine::quat targetRotation = engine::Euler(0, 90, 0);  // the ring's, when grown
  engine::vec3 outlineMaxSize{1.2f, 1.2f, 1.2f}, outlineMinSize{1, 1, 1};
  engine::vec3 contentMaxSize{1.15f, 1.15f, 1.15f}, contentMinSize{1, 1, 1};
  engine::vec3 rotationSpeed{0, 0, 0};  // degrees per axis added to the ring at each stay report
  engine::Ref<engine::UIImage> unlockerProgress;
  float duration = 0.25f;
  float progressLerpSpeed = 5;  // not read: the bar eases at a fixed rate

  void Fields(engine::FieldVisitor& v);

  void StartAnimation();
  void StopAnimation();
  // Eases the bar a step towards the share paid and turns the ring.
  void UpdateProgressBar();

  engine::Routine RescaleOutlinrRing(engine::vec3 targetScale, engine::quat rotation);
  engine::Routine RescaleContent(engine::vec3 targetScale);

 protected:
  void Start() override;

 private:
  float PaidShare() const;
};
