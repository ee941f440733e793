// The clock of the running world: the frame step (scaled and unscaled), game time, time
// scale, the fixed physics step and the wall clock. The world advances it once per frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime() { return state_.deltaTime; }
  static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
  static float time() { return static_cast<float>(state_.time); }
  static double timeAsDouble() { return state_.time; }
  static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
  static float timeScale() { return state_.timeScale; }
  static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
  static float fixedDeltaTime() { return state_.fixedDeltaTime; }
  static void SetFixedDeltaTime(float step) { state_.fixedDeltaTime = step; }
  // The longest frame step the world accepts; slower frames are slowed game time instead.
  static float maximumDeltaTime() { return state_.maximumDeltaTime; }
  static void SetMaximumDeltaTime(float step) { state_.maximumDeltaTime = step; }
  static uint64_t frameCount() { return state_.frameCount; }
  static int targetFrameRate() { return state_.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { state_.targetFrameRate = fps; }
  // Seconds of wall-clock time since the program started.
  static double realtimeSinceStartup();

 private:
  friend class World;
  struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
  };
  static State state_;
};

inline Time::State Time::state_;

}  // namespace engine
