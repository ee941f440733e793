/*
 * Sends a buzz to the current world's device after limiting it, and drops it without a world, an
 * input system or a device.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/InputSystem.h"

namespace engine {

void RecordingHaptics::Buzz(float strength, float seconds) {
  buzzes_.push_back({strength, seconds, Time::frameCount()});
}

void Haptics::Buzz(float strength, float seconds) {
  InputSystem* input = World::HasCurrent() ? World::Current().Get<InputSystem>() : nullptr;
  HapticDevice* device = input ? input->haptics() : nullptr;
  strength = std::clamp(strength, 0.f, 1.f);
  seconds = std::min(seconds, 1.f);
  // The limits come first, so strength 3 passes on as 1, while -1 becomes 0 and stops here.
  if (device && strength > 0 && seconds > 0) device->Buzz(strength, seconds);
}

}  // namespace engine
