// Bezier and screen-space helpers: points on quadratic and cubic arcs, smooth handles through
// a list of points (for paths drawn through waypoints), and conversions from the world and the
// screen to positions within an interface rectangle centred on its middle.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Rect.h"

// A point of a path with its two handles: back handle, point, forward handle.
struct BezierClass {
  std::array<engine::vec3, 3> points{};
};

class GeometricFormula : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v);

  // The quadratic arc through p1's pull, t clamped to [0, 1].
  static engine::vec3 BezierFromula(engine::vec3 p0, engine::vec3 p1, engine::vec3 p2, float t);
  // The cubic arc: a blend of the two quadratic arcs, t clamped to [0, 1].
  static engine::vec3 BezierFromula(engine::vec3 p0, engine::vec3 p1, engine::vec3 p2,
                                    engine::vec3 p3, float t);
  // One entry per point, with handles along the smoothed direction through it, each
  // `handlerPerc` of the way to its neighbour; the first point has no back handle and the last
  // no forward handle (left zero).
  std::vector<BezierClass> BezierList_MakeHandler(std::span<const engine::vec3> points) const;
  // A world point as a position in `rect`, measured from the rectangle's middle.
  static engine::vec3 WorldToScreen(engine::vec3 position, const engine::Rect& rect);
  // A screen point (pixels) as a position in the full-screen `fullScreenRect`, from its middle.
  static engine::vec3 ScreenToViewPort_anchorPosition(const engine::Rect& fullScreenRect,
                                                      engine::vec3 screenPos);

 private:
  float handlerPerc = 0.3f;
};
