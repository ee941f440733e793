#include "game/effects/EffectsTypes.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/render/Atlas.h"
#include "game/effects/ArrowRenderer.h"
#include "game/effects/GeometricFormula.h"
#include "game/effects/LookAtCamera.h"
#include "game/effects/MaterialTiling.h"
#include "game/effects/SplashManager.h"
#include "game/effects/SplashSolo.h"

namespace {

// "<" pointing against u: the guiding line's texture runs from its target to the player, so its
// chevrons point the player to the target.
engine::Color GuideChevron(engine::vec2 uv) {
  const float d = std::abs(0.25f - uv.x + std::abs(uv.y - 0.5f) * 0.8f) - 0.14f;
  return {1, 1, 1, d < 0 ? 1.f : 0.f};
}

}  // namespace

void RegisterEffectsTypes() {
  using engine::TypeRegistry;
  engine::Atlas::RegisterSprite("GuideChevron", engine::Atlas::Smoothed(GuideChevron));
  TypeRegistry::RegisterComponent<ArrowRenderer>("ArrowRenderer");
  TypeRegistry::RegisterComponent<MaterialTiling>("MaterialTiling");
  TypeRegistry::RegisterComponent<LookAtCamera>("LookAtCamera");
  TypeRegistry::RegisterComponent<SplashManager>("SplashManager");
  TypeRegistry::RegisterComponent<SplashSolo>("SplashSolo");
  TypeRegistry::RegisterComponent<GeometricFormula>("GeometricFormula");
}
