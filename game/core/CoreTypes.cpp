/*
 * Enters the core's resource assets, its start event and its scene components in the type
 * registry, each under its class name.
 */
#include "game/core/CoreTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/Cash.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameEventsManager.h"
#include "game/core/GameResourceManager.h"
#include "game/core/GameStartEvent.h"
#include "game/core/LevelNumber.h"
#include "game/core/MoneyRecource.h"
#include "game/core/SimpleTrigger.h"
#include "game/core/TimeManager.h"

void RegisterCoreTypes() {
  using engine::TypeRegistry;
  // Only concrete resources are listed; GameResource leaves its key, loading and saving to
  // subclasses, so it cannot be created itself.
  TypeRegistry::RegisterAsset<MoneyRecource>("MoneyRecource");
  TypeRegistry::RegisterAsset<CurrentLevel>("CurrentLevel");
  TypeRegistry::RegisterAsset<LevelNumber>("LevelNumber");
  TypeRegistry::RegisterAsset<Cash>("Cash");
  TypeRegistry::RegisterAsset<GameStartEvent>("GameStartEvent");
  TypeRegistry::RegisterComponent<GameResourceManager>("GameResourceManager");
  // Its place in this list does not make it early; the manager asks for that itself, with a
  // CreationPriority of -3000.
  TypeRegistry::RegisterComponent<GameEventsManager>("GameEventsManager");
  TypeRegistry::RegisterComponent<SimpleTrigger>("SimpleTrigger");
  TypeRegistry::RegisterComponent<TimeManager>("TimeManager");
}
