// The buzzes the player feels (engine Haptics): a light one for a catch, a firmer one for a
// delivery to a chef, a long one for a level-up; only while the settings' "Vibrate" switch is on.
#pragma once

enum class Buzz { Catch, Delivery, LevelUp };

// Reads the switch as the settings do (stored 1 or absent: on), so it follows a click at once.
void Vibrate(Buzz buzz);
