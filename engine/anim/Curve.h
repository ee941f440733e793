// A curve of keyframes with tangents, as tuning values are drawn in an editor: between two keys
// the value follows a cubic Hermite segment; before the first and after the last key it holds.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

class FieldVisitor;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at this key, in value per second
  float outTangent = 0;  // slope leaving it
  void Fields(FieldVisitor& v);
};

struct Curve {
  std::vector<Keyframe> keys;  // in strictly ascending time

  // The named shapes, from value v0 at time t0 to v1 at t1 (t1 > t0).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and stops gently.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);
  // Leaves fast, passes v1 by a tenth of the change at 70 % of the time, then settles on v1.
  static Curve Overshoot(float t0, float v0, float t1, float v1);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  void Fields(FieldVisitor& v);
};

// Reads the short form of a curve that animation clips use (docs/ANIMATION.md): a preset name
// (0 to 1 over 0 to 1 s), a preset with its ends, or a list of keys. Throws FieldError.
Curve ReadCurve(const nlohmann::ordered_json& in);

}  // namespace engine
