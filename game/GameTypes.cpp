/*
 * Runs the registration function of each group of types in one fixed sequence, core types first
 * and tutorial types last. A new group needs both its header and its call added here. The demo and
 * dev groups are registered unconditionally, with no build switch around them.
 */
#include "game/GameTypes.h"

#include "game/catching/CatchingTypes.h"
#include "game/core/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/customers/CustomersTypes.h"
#include "game/demo/DemoTypes.h"
#include "game/dev/DevTypes.h"
#include "game/effects/EffectsTypes.h"
#include "game/inventory/InventoryTypes.h"
#include "game/kitchen/KitchenTypes.h"
#include "game/notifications/NotificationTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/pools/PoolTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/ui/UITypes.h"

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterEffectsTypes();
  RegisterPoolTypes();
  RegisterNotificationTypes();
  RegisterAudioTypes();
  RegisterInventoryTypes();
  RegisterPlayerTypes();
  RegisterCatchingTypes();
  RegisterKitchenTypes();
  RegisterCustomersTypes();
  RegisterProgressionTypes();
  RegisterDemoTypes();
  RegisterDevTypes();
  RegisterUITypes();
  RegisterTutorialTypes();
}
