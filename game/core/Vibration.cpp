/*
 * Looks up the strength and length for a kind of buzz and hands them to the engine.
 */
#include "game/core/Vibration.h"

#include "engine/platform/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"

namespace {

struct Feel {
  float strength;
  float seconds;
};

// Indexed by Buzz's value, so rows must follow the enum's order.
constexpr Feel kFeel[] = {
    {0.35f, 0.05f},  // Catch
    {0.5f, 0.08f},   // Delivery
    {0.9f, 0.3f},    // LevelUp
};

}  // namespace

void Vibrate(Buzz buzz) {
  if (engine::Prefs::GetInt(StoreKeys::Vibrate, 1) != 1) return;
  const Feel& feel = kFeel[static_cast<int>(buzz)];
  engine::Haptics::Buzz(feel.strength, feel.seconds);
}
