#include "game/GameTypes.h"

#include "game/core/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/demo/DemoTypes.h"
#include "game/inventory/InventoryTypes.h"
#include "game/player/PlayerTypes.h"

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterAudioTypes();
  RegisterInventoryTypes();
  RegisterPlayerTypes();
  RegisterDemoTypes();
}
