#include "game/effects/SplashSolo.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/effects/SplashManager.h"

using namespace engine;

void SplashSolo::Fields(FieldVisitor& v) {
  v.Field("durationRange", durationRange);
  v.Field("heightRange", heightRange);
  v.Field("crossAmount", crossAmount);
  v.Field("scaleCurve", scaleCurve);
}

vec3 SplashSolo::ControlPoint(vec3 start, vec3 end) const {
  const vec3 d = end - start;
  const float length = glm::length(d);
  const vec3 n = length > 0.00001f ? d / length : vec3(0);
  // Drawn one after the other, so a seeded run repeats whatever the compiler.
  const float h = Random::Range(heightRange.x, heightRange.y);
  const float s = Random::Range(-crossAmount, crossAmount);
  const vec3 side = glm::cross(n, kUp) * s;
  // The height is h itself, not a rise over the ends.
  return {start.x + d.x / 2 + side.x, h + side.y, start.z + d.z / 2 + side.z};
}

void SplashSolo::SetData(SplashManager& manager, GameObject& start, GameObject& end) {
  splashManager = &manager;
  point_start = &start;
  point_end = &end;
  time_start = Time::time();
  point_mid = ControlPoint(start.transform().Position(), end.transform().Position());
  time_duration = Random::Range(durationRange.x, durationRange.y);
  if (Place()) gameObject().SetActive(true);
}

void SplashSolo::Update() { Place(); }

bool SplashSolo::Place() {
  if (!point_start || !point_end) {
    if (splashManager) splashManager->Stack_Push(gameObject());
    return false;
  }
  const float t = time_duration > 0 ? (Time::time() - time_start) / time_duration : 2.f;
  transform().SetLocalScale(vec3(1) * scaleCurve.Evaluate(t));
  // Not clamped: on its last frame a drop stands a little beyond its end, as it flies on.
  transform().SetPosition(QuadraticBezier(point_start->transform().Position(), point_mid,
                                          point_end->transform().Position(), t));
  if (t <= 1) return true;
  if (splashManager) splashManager->Stack_Push(gameObject());
  return false;
}
