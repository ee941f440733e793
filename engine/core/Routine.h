// Routines: C++20 coroutines owned by a component, stepped by the world's scheduler.
//
//   Routine Blink() {
//     for (;;) { Toggle(); co_await Seconds(0.5f); }
//   }
//   StartRoutine(Blink());
//
// Contract:
// - StartRoutine runs the first step (up to the first wait) inside the call.
// - NextFrame, Seconds, Until and While resume in the routine phase after Update; EndOfFrame
//   after rendering. A wait of any length, zero seconds included, lasts at least one frame.
// - Until / While test their condition at once (no wait if it already allows going on), then
//   once per frame in the routine phase.
// - `co_await Other()` runs a nested routine to its end; its first step runs at once and the
//   outer routine goes on in the same step in which the nested one ends.
// - Routines that become ready in the same phase resume in the order in which they began to
//   wait (first in, first out).
// - A routine ends when it returns, is stopped, its component is destroyed or its object is
//   deactivated; disabling the component alone does not stop it. A routine that stops itself
//   runs on to its next wait and is then discarded.
// - Waiting costs no heap allocation; coroutine frames come from a pool.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    std::coroutine_handle<> continuation;  // the routine awaiting this one when nested
    uint32_t task = 0;                     // scheduler task this coroutine runs in
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Awaiting a routine nests it.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept;
  void await_resume() noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// Names a started routine; reads as not running once it ended or was stopped.
struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time; the same object can be awaited again.
struct Seconds {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

namespace detail {
void WaitCondition(Routine::Handle h, bool (*test)(void*), void* context, bool resumeWhen);
}

// Waits until `condition()` is true.
template <class F>
struct Until {
  F condition;
  explicit Until(F f) : condition(std::move(f)) {}
  bool await_ready() { return condition(); }
  void await_suspend(Routine::Handle h) { detail::WaitCondition(h, &Test, this, true); }
  void await_resume() const noexcept {}
  static bool Test(void* self) { return static_cast<Until*>(self)->condition(); }
};

// Waits while `condition()` is true.
template <class F>
struct While {
  F condition;
  explicit While(F f) : condition(std::move(f)) {}
  bool await_ready() { return !condition(); }
  void await_suspend(Routine::Handle h) { detail::WaitCondition(h, &Test, this, false); }
  void await_resume() const noexcept {}
  static bool Test(void* self) { return static_cast<While*>(self)->condition(); }
};

}  // namespace engine
