// What each part of a frame costs, for the developer overlay: scoped timers attribute the wall
// time between BeginFrame and EndFrame to sections (the world's systems, the components' hooks,
// routines, and around the world the window's presenting), so the sections of a frame add up
// to its whole time exactly; time outside every scope counts as Other. A scope inside a scope
// takes its time from the outer one. Off until enabled: then a scope only tests a flag.
// Fixed storage, so a measured frame allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/WorldSystem.h"

namespace engine {

enum class FrameSection : uint8_t {
  Input,          // the input system, and a window's events
  Physics,        // fixed steps with their trigger reports
  Audio,          // the mixer
  Tools,          // the developer tools: live reload, the overlay
  Scenes,         // scene loads at the frame's end
  Render,         // building and drawing the frame
  Notifications,  // the reminders handed to the notification service
  Store,          // handing the frame's writes to the store's writer
  Update,         // Start, Update, LateUpdate and destructions of the components
  Routines,       // routines resumed after Update and at the end of the frame
  Present,        // showing the picture (with the wait for the display) and pacing the frame
  Other,          // everything outside a scope
  Count
};
inline constexpr size_t kFrameSections = static_cast<size_t>(FrameSection::Count);

// "Input", "Physics", ...
const char* SectionName(FrameSection section);
// The section a system's hooks count in.
FrameSection SectionOf(SystemSlot slot);

class FrameProfiler {
 public:
  // Nanoseconds of a steady clock.
  using Clock = uint64_t (*)();
  static uint64_t SteadyClock();
  static constexpr size_t kHistory = 240;  // frames kept, four seconds at 60 per second

  struct Frame {
    uint64_t total = 0;  // nanoseconds from BeginFrame to EndFrame
    std::array<uint64_t, kFrameSections> sections{};
  };

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  void SetClock(Clock clock) { clock_ = clock; }

  // A frame may open inside another (the world's inside a window's loop): the outer one counts.
  void BeginFrame();
  void EndFrame();

  class Scope {
   public:
    Scope(FrameProfiler& profiler, FrameSection section)
        : profiler_(profiler.enabled_ && profiler.depth_ > 0 ? &profiler : nullptr) {
      if (profiler_) outer_ = profiler_->Switch(section);
    }
    ~Scope() {
      if (profiler_) profiler_->Switch(outer_);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FrameProfiler* profiler_;
    FrameSection outer_ = FrameSection::Other;
  };

  // Frames measured so far (at most kHistory are kept).
  size_t frameCount() const { return count_; }
  // The `back`-th last frame measured (0 the last); needs back < min(frameCount(), kHistory).
  const Frame& Recent(size_t back) const {
    return history_[(next_ + kHistory - 1 - back) % kHistory];
  }
  // The last `frames` frames' wholes and sections, in nanoseconds, on average.
  Frame Average(size_t frames) const;

 private:
  // Gives the time since the last switch to the current section; returns the section left.
  FrameSection Switch(FrameSection next);

  bool enabled_ = false;
  Clock clock_ = &SteadyClock;
  int depth_ = 0;
  uint64_t start_ = 0, mark_ = 0;
  FrameSection current_ = FrameSection::Other;
  Frame frame_;
  std::array<Frame, kHistory> history_{};
  size_t next_ = 0, count_ = 0;
};

}  // namespace engine
