// A ribbon through a list of points that turns to face the camera, `width` world units wide.
// A textured material tiles its pattern along the line (one tile per width of length) and
// shifts it by its "_MainTex" texture offset.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer : public Listed<LineRenderer> {
 public:
  std::vector<vec3> positions{vec3(0), vec3(0, 0, 1)};
  bool useWorldSpace = true;  // else the points are in the object's space
  float width = 0.2f;
  Material material = Material::Colored({1, 1, 1, 1});

  void Fields(FieldVisitor& v);

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count > 0 ? size_t(count) : 0); }
  void SetPosition(int index, vec3 p) { positions.at(size_t(index)) = p; }
  vec3 GetPosition(int index) const { return positions.at(size_t(index)); }
  // The point in the world, whichever space the points are in.
  vec3 WorldPosition(int index) const;
};

}  // namespace engine
