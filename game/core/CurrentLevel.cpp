/*
 * Fetches the level asset from the live resource manager, and may give null.
 */
#include "game/core/CurrentLevel.h"

CurrentLevel* CurrentLevel::Live() {
  return GameResourceManager::Live<&GameResourceManager::levelResource>();
}
