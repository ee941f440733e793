// Writes the store's batches into the file away from the frame: on a thread of its own, or
// inline where there are no threads (the browser). The frame thread and the writer take turns
// on one batch: while the writer holds it, the frame thread leaves it alone and keeps its
// changes for the next turn, so the frame thread never waits on the disk unless it asks to
// (Wait). Each batch is one transaction; after it, and whenever the log has grown past a few
// megabytes, the writer also folds the log into the file, so neither a checkpoint nor its
// fsync ever falls in a frame.
//
// Handing a batch over is one atomic store: the writer looks for work every couple of
// milliseconds rather than being woken, since waking a sleeping thread is a system call that
// can cost a frame tens of microseconds (on a virtual machine most of all). After half a
// second without work it sleeps until woken, and the next frame with changes wakes it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/prefs/PrefsBatch.h"

namespace engine {

class PrefsFile;
class PrefsTrace;

class PrefsWriter {
 public:
  enum class Mode { Thread, Inline };

  // Starts from the frame the file holds.
  PrefsWriter(PrefsFile& file, Mode mode);
  // Finishes the batch in hand first.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  // Whether the writer holds the batch; the frame thread may touch it only while not.
  bool Busy() const { return state_.load(std::memory_order_acquire) == kWriting; }
  PrefsBatch& batch() { return batch_; }
  // Hands the batch over; inline, writes it before returning.
  void Submit();
  // Until the batch in hand is written; a napping writer is woken for it.
  void Wait();
  // The last frame of the last batch saved: every frame up to it is on disk. Any thread.
  uint64_t savedFrame() const { return savedFrame_.load(std::memory_order_acquire); }
  // From now on the writer records what it saved there too; set it while the writer is idle.
  void TraceTo(PrefsTrace* trace) { trace_ = trace; }

 private:
  enum State : int { kIdle, kWriting, kStopping };

  void Run();
  void Write();
  void Wake();

  PrefsFile& file_;
  PrefsBatch batch_;
  std::atomic<int> state_{kIdle};
  std::atomic<bool> sleeping_{false};  // the writer waits to be woken, not napping
  std::mutex mutex_;                   // only for wake_
  std::condition_variable wake_;
  std::atomic<uint64_t> savedFrame_;
  PrefsTrace* trace_ = nullptr;
  std::thread thread_;  // last, so it starts after everything it uses; none inline
};

}  // namespace engine
