#include "game/effects/EffectsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/effects/ArrowRenderer.h"
#include "game/effects/GeometricFormula.h"
#include "game/effects/LookAtCamera.h"
#include "game/effects/MaterialTiling.h"
#include "game/effects/SplashManager.h"
#include "game/effects/SplashSolo.h"

void RegisterEffectsTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<ArrowRenderer>("ArrowRenderer");
  TypeRegistry::RegisterComponent<MaterialTiling>("MaterialTiling");
  TypeRegistry::RegisterComponent<LookAtCamera>("LookAtCamera");
  TypeRegistry::RegisterComponent<SplashManager>("SplashManager");
  TypeRegistry::RegisterComponent<SplashSolo>("SplashSolo");
  TypeRegistry::RegisterComponent<GeometricFormula>("GeometricFormula");
}
