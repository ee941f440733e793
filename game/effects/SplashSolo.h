// One drop of a splash: flies from `point_start` to `point_end` along a quadratic arc whose
// control point is drawn at random (a height and a sideways push), growing and shrinking by
// `scaleCurve`, and goes back to its SplashManager once its flight time has passed. It runs on
// game time, and the ends are read every frame, so a drop follows ends that move.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class SplashManager;

class SplashSolo : public engine::Component {
 public:
  // Editor-set.
  engine::vec2 durationRange{0.2f, 0.4f};  // flight time, seconds, drawn in [x, y]
  engine::vec2 heightRange{0, 1};          // world height of the arc's control point
  float crossAmount = 2;                   // sideways spread of the control point
  engine::Curve scaleCurve;                // scale over the flight, t in [0, 1]

  void Fields(engine::FieldVisitor& v);

  void SetData(SplashManager& manager, engine::GameObject& start, engine::GameObject& end);
  void Update() override;

  // The arc's control point between two ends (see the header comment).
  engine::vec3 ControlPoint(engine::vec3 start, engine::vec3 end) const;
  float Duration() const { return time_duration; }

 private:
  // Places the drop at this moment of its flight; past its end (or without its ends) hands it
  // back and says false.
  bool Place();

  engine::Ref<SplashManager> splashManager;
  float time_duration = 0, time_start = 0;
  engine::Ref<engine::GameObject> point_start, point_end;
  engine::vec3 point_mid{0};
};
