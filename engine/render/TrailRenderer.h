// A ribbon left behind a moving object: while emitting, its position is kept every
// `minVertexDistance` it moves, each point lasts `time` seconds of game time, and the ribbon
// narrows and fades from the object to its oldest point. Switching emitting off lets the
// trail fade away; Clear() drops it at once.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"

namespace engine {

class TrailRenderer : public Listed<TrailRenderer> {
 public:
  static constexpr int kMaxPoints = 64;

  bool emitting = true;
  float time = 0.6f;
  float startWidth = 0.4f;  // at the object
  float endWidth = 0.05f;   // at the oldest point
  float minVertexDistance = 0.15f;
  Color color{1, 1, 1, 0.7f};

  void Fields(FieldVisitor& v);

  void Clear() { count_ = 0; }
  int positionCount() const { return count_; }
  // Oldest first; the object's own position follows the last one while emitting.
  vec3 GetPosition(int index) const { return points_[Slot(index)].position; }

  void LateUpdate() override;

 protected:
  void OnEnable() override;

 private:
  struct Point {
    vec3 position;
    double born;
  };
  size_t Slot(int index) const { return (first_ + size_t(index)) % kMaxPoints; }
  std::array<Point, kMaxPoints> points_{};
  size_t first_ = 0;
  int count_ = 0;
};

}  // namespace engine
