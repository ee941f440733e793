// A legacy cash counter, shown by the cash counter of the HUD; no gameplay writes it. Every
// write goes to "PlayerMoney", which is never read back, so it starts at 0 in every run.
#pragma once

#include "game/core/SimpleGameResource.h"
#include "game/core/StoreKeys.h"
#include "game/core/StoredIntResource.h"

class Cash : public StoredIntResource<SimpleGameResource<Cash, int>> {
 protected:
  std::string_view PrefsKey() const override { return StoreKeys::PlayerMoney; }
};
