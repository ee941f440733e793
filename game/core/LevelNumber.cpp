/*
 * Looks the asset up through the live resource manager on every call, keeping no pointer between
 * calls.
 */
#include "game/core/LevelNumber.h"

LevelNumber* LevelNumber::Live() {
  return GameResourceManager::Live<&GameResourceManager::levelNumber>();
}
