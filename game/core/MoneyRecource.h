// The player's money: every price, payment and tip reads and writes it. Stored under
// "MoneyRecource".
#pragma once

#include "game/core/ManagedResource.h"
#include "game/core/StoreKeys.h"

class MoneyRecource : public ObservedResource<MoneyRecource, &GameResourceManager::moneyRecource> {
 protected:
  std::string_view PrefsKey() const override { return StoreKeys::MoneyRecource; }
};
