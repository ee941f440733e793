// A collector's station: bought on its pad like any other, and unlike a chef station its
// purchase does not raise the level.
#pragma once

#include "game/progression/StationUnlockManager.h"

class AutoFishCollectorStationManager : public StationUnlockManager {};

// Marks the root of a collector; it has no behaviour of its own.
class AutoFishCollectorManager : public engine::Component {};
