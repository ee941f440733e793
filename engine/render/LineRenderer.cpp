/*
 * Exposes the line's settings to a field visitor and resolves its points to world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::Fields(FieldVisitor& v) {
  v.Field("positions", positions);
  v.Field("useWorldSpace", useWorldSpace);
  v.Field("width", width);
  v.Field("material", material);
}

vec3 LineRenderer::WorldPosition(int index) const {
  // Unlike GetPosition this does not check the index: callers keep it below positionCount().
  vec3 p = positions[size_t(index)];
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine
