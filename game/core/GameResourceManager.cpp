/*
 * Gathers the resources held in the manager's fields, loads each in InitOrder when the manager
 * wakes and drops their listeners when it goes. Static lookups go through Instance, so they find
 * resources only while a manager is live.
 */
#include "game/core/GameResourceManager.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/Cash.h"
#include "game/core/CurrentLevel.h"
#include "game/core/InitOrdered.h"
#include "game/core/LevelNumber.h"
#include "game/core/MoneyRecource.h"

void GameResourceManager::Fields(engine::FieldVisitor& v) {
  v.Field("cash", cash);
  v.Field("levelNumber", levelNumber);
  v.Field("levelResource", levelResource);
  v.Field("moneyRecource", moneyRecource);
}

void GameResourceManager::Awake() {
  // Set before the resources load, so a lookup made during their OnAwake already finds this
  // manager.
  Instance = this;
  reported_ = false;
  dataSources = InitOrdered<GameResource<>>(*this);
  for (GameResource<>* resource : dataSources) resource->OnAwake();
}

void GameResourceManager::OnDestroy() {
  for (GameResource<>* resource : dataSources) resource->ClearEvents();
  // A manager of the next scene may be live already; it keeps its place.
  if (Instance == this) Instance = nullptr;
}

GameResource<>* GameResourceManager::FindEventByType(const std::type_info& type) {
  if (!Instance) return nullptr;
  // Comparing the type of the object itself rather than of the pointer makes the match exact,
  // which the typed overload's static_cast relies on.
  for (GameResource<>* resource : Instance->dataSources)
    if (typeid(*resource) == type) return resource;
  return nullptr;
}

void GameResourceManager::ReportMissing(const std::type_info& resource) {
  if (reported_) return;
  // One flag serves all resource types: once a missing Cash is logged, a missing CurrentLevel
  // stays quiet until the next Awake.
  reported_ = true;
  engine::Log(engine::TypeNameOf(resource) +
              ": no live GameResourceManager holds it; it reads as 0 and keeps no writes");
}
