#include "engine/prefs/PrefsWriter.h"

#include <chrono>

#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsTrace.h"

namespace engine {
namespace {

// Changes wait at most this long for the writer, a fraction of a frame at 60 a second.
constexpr std::chrono::milliseconds kNap(2);
constexpr int kNapsBeforeSleep = 250;

}  // namespace

PrefsWriter::PrefsWriter(PrefsFile& file, Mode mode) : file_(file), savedFrame_(file.savedFrame()) {
  if (mode == Mode::Thread) thread_ = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
  if (!thread_.joinable()) return;
  Wait();
  state_.store(kStopping);
  Wake();
  thread_.join();
}

void PrefsWriter::Submit() {
  if (!thread_.joinable()) {
    Write();
    return;
  }
  // Both sequentially consistent, as the writer's store of sleeping_ and its load of state_:
  // either it sees the batch before it sleeps, or we see it sleeping and wake it.
  state_.store(kWriting);
  if (sleeping_.load()) Wake();
}

void PrefsWriter::Wait() {
  if (state_.load(std::memory_order_acquire) != kWriting) return;
  Wake();
  for (int state; (state = state_.load(std::memory_order_acquire)) == kWriting;) {
    state_.wait(state, std::memory_order_acquire);
  }
}

void PrefsWriter::Wake() {
  std::lock_guard lock(mutex_);
  wake_.notify_one();
}

void PrefsWriter::Run() {
  const auto handed = [this] { return state_.load() != kIdle; };
  std::unique_lock lock(mutex_);
  for (;;) {
    for (int naps = 0; !handed() && naps < kNapsBeforeSleep; ++naps) wake_.wait_for(lock, kNap);
    if (!handed()) {
      sleeping_.store(true);
      wake_.wait(lock, handed);
      sleeping_.store(false);
    }
    if (state_.load() == kStopping) return;
    lock.unlock();
    Write();
    state_.store(kIdle, std::memory_order_release);
    state_.notify_all();
    lock.lock();
  }
}

void PrefsWriter::Write() {
  if (batch_.empty()) {
    batch_.saved = true;
  } else {
    batch_.saved = file_.Write(batch_, batch_.error);
    if (trace_ && batch_.saved) trace_->Saved(batch_.lastFrame);
    if (trace_ && !batch_.saved) trace_->Failed(batch_.lastFrame);
  }
  if (!batch_.saved) return;
  savedFrame_.store(batch_.lastFrame, std::memory_order_release);
  if (batch_.checkpoint || file_.LogIsLong()) file_.Checkpoint(batch_.checkpointError);
}

}  // namespace engine
