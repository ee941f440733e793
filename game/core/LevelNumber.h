// The 1-based number of the level scene to load. Stored under "LN".
#pragma once

#include "game/core/GameResourceManager.h"
#include "game/core/ResourceValue.h"
#include "game/core/StoredIntResource.h"

class LevelNumber : public StoredIntResource<GameResource<int>> {
 public:
  // The live manager's `levelNumber`.
  static LevelNumber* Live();
  static constexpr ResourceValue<int, &LevelNumber::Live> Value{};

 protected:
  std::string_view PrefsKey() const override { return "LN"; }
};
