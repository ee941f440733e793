#include "engine/prefs/PrefsWriter.h"

#include "engine/prefs/PrefsFile.h"

namespace engine {

PrefsWriter::PrefsWriter(PrefsFile& file, Mode mode) : file_(file) {
  if (mode == Mode::Thread) thread_ = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
  if (!thread_.joinable()) return;
  Wait();
  state_.store(kStopping, std::memory_order_release);
  state_.notify_one();
  thread_.join();
}

void PrefsWriter::Submit() {
  if (!thread_.joinable()) {
    Write();
    return;
  }
  state_.store(kWriting, std::memory_order_release);
  state_.notify_one();
}

void PrefsWriter::Wait() const {
  for (int state; (state = state_.load(std::memory_order_acquire)) == kWriting;) {
    state_.wait(state, std::memory_order_acquire);
  }
}

void PrefsWriter::Run() {
  for (;;) {
    state_.wait(kIdle, std::memory_order_acquire);
    if (state_.load(std::memory_order_acquire) == kStopping) return;
    Write();
    state_.store(kIdle, std::memory_order_release);
    state_.notify_all();
  }
}

void PrefsWriter::Write() {
  batch_.saved = batch_.empty() || file_.Write(batch_, batch_.error);
  if (!batch_.saved) return;
  savedFrame_.store(batch_.lastFrame, std::memory_order_release);
  if (batch_.checkpoint || file_.LogIsLong()) file_.Checkpoint(batch_.checkpointError);
}

}  // namespace engine
