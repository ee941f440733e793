/*
 * Charges wall time to one current section at a time: a switch adds the time since the previous
 * switch to the section being left. BeginFrame starts in Other, scopes switch in and back out, and
 * EndFrame closes the last stretch and stores the frame in a ring. Begin and end calls must pair
 * up, as only the outermost pair measures.
 */
#include "engine/core/FrameProfiler.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

const char* SectionName(FrameSection section) {
  // Indexed by the enum's value, so the order must follow FrameSection.
  static constexpr std::array<const char*, kFrameSections> kNames{
      "Input",  "Physics", "Audio",  "Tools",    "Scenes",  "Render",
      "Notify", "Store",   "Update", "Routines", "Present", "Other"};
  return kNames[static_cast<size_t>(section)];
}

FrameSection SectionOf(SystemSlot slot) {
  switch (slot) {
    case SystemSlot::Input:
      return FrameSection::Input;
    case SystemSlot::Physics:
      return FrameSection::Physics;
    case SystemSlot::Audio:
      return FrameSection::Audio;
    case SystemSlot::Tools:
      return FrameSection::Tools;
    case SystemSlot::Scenes:
      return FrameSection::Scenes;
    case SystemSlot::Render:
      return FrameSection::Render;
    case SystemSlot::Notifications:
      return FrameSection::Notifications;
    case SystemSlot::Store:
      return FrameSection::Store;
  }
  return FrameSection::Other;
}

uint64_t FrameProfiler::SteadyClock() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

FrameSection FrameProfiler::Switch(FrameSection next) {
  uint64_t now = clock_();
  frame_.sections[static_cast<size_t>(current_)] += now - mark_;
  mark_ = now;
  return std::exchange(current_, next);
}

void FrameProfiler::BeginFrame() {
  // The enabled test comes first: a frame begun while disabled leaves the depth at 0, so its
  // EndFrame returns at once.
  if (!enabled_ || depth_++ > 0) return;
  frame_ = Frame{};
  current_ = FrameSection::Other;
  start_ = mark_ = clock_();
}

void FrameProfiler::EndFrame() {
  if (depth_ == 0 || --depth_ > 0) return;
  Switch(FrameSection::Other);
  // Switch has just set mark_ to the closing time; a second clock read here could make the total
  // differ from the sections' sum.
  frame_.total = mark_ - start_;
  history_[next_] = frame_;
  next_ = (next_ + 1) % kHistory;
  ++count_;
}

FrameProfiler::Frame FrameProfiler::Average(size_t frames) const {
  frames = std::min({frames, count_, kHistory});
  Frame sum;
  for (size_t back = 0; back < frames; ++back) {
    const Frame& f = Recent(back);
    sum.total += f.total;
    for (size_t s = 0; s < kFrameSections; ++s) sum.sections[s] += f.sections[s];
  }
  // Nothing measured yet gives zeros and avoids dividing by zero.
  if (frames == 0) return sum;
  sum.total /= frames;
  for (uint64_t& s : sum.sections) s /= frames;
  return sum;
}

}  // namespace engine
