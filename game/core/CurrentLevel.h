// The player's level, counted from 1; it gates doors, stations, fish and dishes, and tables
// indexed by level read entry Value - 1. Stored under "Level Resource".
#pragma once

#include "game/core/ManagedResource.h"
#include "game/core/StoreKeys.h"

class CurrentLevel : public ObservedResource<CurrentLevel, &GameResourceManager::levelResource> {
 protected:
  std::string_view PrefsKey() const override { return StoreKeys::LevelResource; }
};
