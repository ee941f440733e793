/*
 * Finds the money asset through the live resource manager at each call, so no pointer outlives a
 * manager.
 */
#include "game/core/MoneyRecource.h"

MoneyRecource* MoneyRecource::Live() {
  return GameResourceManager::Live<&GameResourceManager::moneyRecource>();
}
