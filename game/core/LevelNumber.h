// The 1-based number of the level scene to load. Stored under "LN".
#pragma once

#include "game/core/ManagedResource.h"
#include "game/core/StoreKeys.h"

class LevelNumber : public ManagedResource<LevelNumber, &GameResourceManager::levelNumber> {
 protected:
  std::string_view PrefsKey() const override { return StoreKeys::LevelNumber; }
};
