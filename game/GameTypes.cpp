#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/demo/DemoTypes.h"

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterDemoTypes();
}
