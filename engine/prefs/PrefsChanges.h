// Raised after each write or deletion through Prefs, with its key, in the frame it is made: a
// ledger of the game's economy counts every change of the values it follows as it happens (two
// changes in one frame are two). Whatever listens must not outlive its subscription.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace engine {

Event<std::string_view>& PrefsChanged();

}  // namespace engine
