// The player's money: every price, payment and tip reads and writes it. Stored under
// "MoneyRecource".
#pragma once

#include <utility>

#include "game/core/GameResourceManager.h"
#include "game/core/RegisterOn.h"
#include "game/core/ResourceValue.h"
#include "game/core/StoredIntResource.h"

class MoneyRecource : public StoredIntResource<GameResource<int>> {
 public:
  // The live manager's `moneyRecource`.
  static MoneyRecource* Live();
  static constexpr ResourceValue<int, &MoneyRecource::Live> Value{};

  template <class... H>
  static auto RegisterChangeEvent(H&&... handler) {
    return RegisterOn(Live(), std::forward<H>(handler)...);
  }
  template <class... H>
  static void UnRegisterChangeEvent(H&&... handler) {
    UnRegisterOn(GameResourceManager::Held<&GameResourceManager::moneyRecource>(),
                 std::forward<H>(handler)...);
  }

 protected:
  std::string_view PrefsKey() const override { return "MoneyRecource"; }
};
