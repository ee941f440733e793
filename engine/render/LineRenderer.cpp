#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

vec3 LineRenderer::WorldPosition(int index) const {
  vec3 p = positions[size_t(index)];
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine
