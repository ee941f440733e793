// A short buzz the player feels: a game controller's rumble on the desktop, the phone's
// vibration in a browser. The program lends the world's input system the device it has
// (InputSystem::SetHaptics); without one (headless, a desktop with no controller) a buzz is
// felt by nobody and costs nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  // `strength` 0 to 1 (a device that is only on or off buzzes for any), `seconds` above 0; a
  // new buzz replaces one still going.
  virtual void Buzz(float strength, float seconds) = 0;
};

// Keeps every buzz it is given, with the frame it came in: for tests.
class RecordingHaptics final : public HapticDevice {
 public:
  struct Buzzed {
    float strength;
    float seconds;
    uint64_t frame;
  };
  void Buzz(float strength, float seconds) override;
  const std::vector<Buzzed>& buzzes() const { return buzzes_; }

 private:
  std::vector<Buzzed> buzzes_;
};

// What game code calls: the current world's device, if it has one. Strength is held to 0..1
// and a buzz to at most a second; one of no strength or no length is not passed on.
class Haptics {
 public:
  static void Buzz(float strength, float seconds);
};

}  // namespace engine
