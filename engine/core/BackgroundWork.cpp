#include "engine/core/BackgroundWork.h"

#include <utility>

namespace engine {

BackgroundWork::BackgroundWork(std::function<void()> work, Mode mode) : work_(std::move(work)) {
  if (mode == Mode::Thread)
    thread_ = std::thread([this] { Run(); });
  else
    Run();
}

BackgroundWork::~BackgroundWork() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundWork::Wait() {
  if (thread_.joinable()) thread_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BackgroundWork::Run() {
  try {
    work_();
  } catch (...) {
    failure_ = std::current_exception();
  }
  work_ = nullptr;  // what it captured goes with it, on the thread that did it
}

}  // namespace engine
