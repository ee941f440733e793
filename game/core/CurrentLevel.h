// The player's level, counted from 1; it gates doors, stations, fish and dishes, and tables
// indexed by level read entry Value - 1. Stored under "Level Resource".
#pragma once

#include <utility>

#include "game/core/GameResourceManager.h"
#include "game/core/RegisterOn.h"
#include "game/core/ResourceValue.h"
#include "game/core/StoredIntResource.h"

class CurrentLevel : public StoredIntResource<GameResource<int>> {
 public:
  // The live manager's `levelResource`.
  static CurrentLevel* Live();
  static constexpr ResourceValue<int, &CurrentLevel::Live> Value{};

  template <class... H>
  static auto RegisterChangeEvent(H&&... handler) {
    return RegisterOn(Live(), std::forward<H>(handler)...);
  }
  template <class... H>
  static void UnRegisterChangeEvent(H&&... handler) {
    UnRegisterOn(GameResourceManager::Held<&GameResourceManager::levelResource>(),
                 std::forward<H>(handler)...);
  }

 protected:
  std::string_view PrefsKey() const override { return "Level Resource"; }
};
