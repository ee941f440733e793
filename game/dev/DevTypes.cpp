/*
 * Enters the developer components in the type registry, each under a string spelled exactly like
 * its class.
 */
#include "game/dev/DevTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/dev/AudioTest.h"
#include "game/dev/TestRide.h"
#include "game/dev/TolvanSpshial.h"

void RegisterDevTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<AudioTest>("AudioTest");
  TypeRegistry::RegisterComponent<TestRide>("TestRide");
  TypeRegistry::RegisterComponent<TolvanSpshial>("TolvanSpshial");
}
