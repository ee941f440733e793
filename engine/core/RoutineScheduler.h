// Steps the routines of one world. Tasks live in a slot table; each component threads its
// own tasks through an intrusive list so that stopping them all costs only their number.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The scheduler of the world being run; awaiters register with it.
  static RoutineScheduler& Current() { return *current_; }
  void MakeCurrent() { current_ = this; }

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t TaskCount() const { return taskCount_; }

  // Frame phases: frame, time and condition waits after Update; end-of-frame waits after
  // rendering. `now` is the game time of the frame.
  void ResumeWaiting(double now);
  void ResumeEndOfFrame();

  // Used by the awaiters.
  enum class WaitKind : uint8_t { Frame, Time, Condition, EndOfFrame };
  struct Wait {
    uint32_t task;
    uint32_t generation;
    WaitKind kind;
    bool resumeWhen;  // for conditions: resume when the test gives this
    double at;        // for time waits
    bool (*test)(void*);
    void* context;
  };
  void Enqueue(Routine::Handle waiting, Wait wait);
  void SetCurrentCoroutine(uint32_t task, Routine::Handle h) { tasks_[task].current = h; }

 private:
  struct Task {
    Routine::Handle top;
    Routine::Handle current;  // innermost coroutine: the one a wait resumes
    Component* owner = nullptr;
    uint32_t generation = 1;
    uint32_t prev = 0, next = 0;  // owner's list
    bool running = false;
    bool stopRequested = false;
  };

  void Resume(uint32_t task);
  void Finish(uint32_t task);
  bool Valid(const Wait& w) const {
    const Task& t = tasks_[w.task];
    return t.generation == w.generation && t.top && !t.stopRequested;
  }
  static bool Ready(const Wait& w, double now) {
    switch (w.kind) {
      case WaitKind::Frame:
        return true;
      case WaitKind::Time:
        return now >= w.at;
      case WaitKind::Condition:
        return w.test(w.context) == w.resumeWhen;
      case WaitKind::EndOfFrame:
        return true;
    }
    return true;
  }
  void Pass(std::vector<Wait>& queue, std::vector<Wait>& fresh, bool& inPass, double now);

  static inline RoutineScheduler* current_ = nullptr;

  std::vector<Task> tasks_;
  std::vector<uint32_t> freeTasks_;
  size_t taskCount_ = 0;

  // Waits in the order they began; waits begun during a pass go to the fresh list and join
  // behind the ones still waiting, which began earlier.
  std::vector<Wait> waiting_, waitingFresh_, endOfFrame_, endOfFrameFresh_, kept_;
  bool inWaitingPass_ = false, inEndOfFramePass_ = false;
};

}  // namespace engine
