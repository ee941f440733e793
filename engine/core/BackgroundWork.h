// Work done beside the thread that starts it, for what can get ready while that thread waits on
// something slower (the start of the game, while the window and its driver open). On the
// desktop it runs on a thread of its own; the browser has no threads, so there it runs inline,
// before the constructor returns. Either way Wait() returns once it is done, rethrowing what it
// threw, and the end waits for it too: nothing it touches may be used before Wait().
#pragma once

#include <exception>
#include <functional>
#include <thread>

namespace engine {

class BackgroundWork {
 public:
  enum class Mode { Thread, Inline };
#ifdef __EMSCRIPTEN__
  static constexpr Mode kDefaultMode = Mode::Inline;
#else
  static constexpr Mode kDefaultMode = Mode::Thread;
#endif

  explicit BackgroundWork(std::function<void()> work, Mode mode = kDefaultMode);
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Returns once the work is done; rethrows, once, what it threw.
  void Wait();

 private:
  void Run();

  std::function<void()> work_;
  std::exception_ptr failure_;
  std::thread thread_;  // last: it starts once everything it uses is made; none inline
};

}  // namespace engine
