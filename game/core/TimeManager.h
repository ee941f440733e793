// The frame step smoothed over the last ten frames, for movement that must not jitter with
// uneven frames (the player, the camera, the fish). One manager in the scene takes the samples.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Component.h"

class TimeManager : public engine::Component {
 public:
  // (this frame's step + the kept samples) / (number of samples + 1): the plain frame step while
  // there is no sample.
  static float smoothDeltaTime();

  void Update() override;

 protected:
  // The next scene's manager starts from the plain step again.
  void OnDestroy() override;

 private:
  static constexpr size_t kKept = 10;
  // The last samples, shared by all managers, oldest overwritten first. A sample is the frame's
  // real (unscaled) step times the time scale, as the engine measured it: the wall time in a
  // window, the fixed step of a headless run.
  static inline std::array<float, kKept> times{};
  static inline size_t count_ = 0, next_ = 0;
};
