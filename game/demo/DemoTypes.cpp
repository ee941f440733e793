/*
 * Enters the demo's component classes in the type registry, one call per class, each under a name
 * given as text.
 */
#include "game/demo/DemoTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/demo/Buoy.h"
#include "game/demo/GateLog.h"
#include "game/demo/Gull.h"
#include "game/demo/Harbour.h"
#include "game/demo/Lighthouse.h"
#include "game/demo/Patrol.h"

void RegisterDemoTypes() {
  using engine::TypeRegistry;
  // The text is independent of the C++ class name, so renaming a class does not by itself change
  // its registered name. A new demo component needs its own line here.
  TypeRegistry::RegisterComponent<Buoy>("Buoy");
  TypeRegistry::RegisterComponent<Gull>("Gull");
  TypeRegistry::RegisterComponent<Harbour>("Harbour");
  TypeRegistry::RegisterComponent<Lighthouse>("Lighthouse");
  TypeRegistry::RegisterComponent<Patrol>("Patrol");
  TypeRegistry::RegisterComponent<GateLog>("GateLog");
}
