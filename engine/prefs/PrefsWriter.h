// Writes the store's batches into the file away from the frame: on a thread of its own, or
// inline where there are no threads (the browser). The frame thread and the writer take turns
// on one batch: while the writer holds it, the frame thread leaves it alone and keeps its
// changes for the next turn, so the frame thread never waits on the disk unless it asks to
// (Wait). Each batch is one transaction; after it, and whenever the log has grown past a few
// megabytes, the writer also folds the log into the file, so neither a checkpoint nor its
// fsync ever falls in a frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/prefs/PrefsBatch.h"

namespace engine {

class PrefsFile;

class PrefsWriter {
 public:
  enum class Mode { Thread, Inline };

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
  // Until the batch in hand is written.
  void Wait() const;
  // The last frame of the last batch saved: every frame up to it is on disk. Any thread.
  uint64_t savedFrame() const { return savedFrame_.load(std::memory_order_acquire); }

 private:
  enum State : int { kIdle, kWriting, kStopping };

  void Run();
  void Write();

  PrefsFile& file_;
  PrefsBatch batch_;
  std::atomic<int> state_{kIdle};
  std::atomic<uint64_t> savedFrame_{0};
  std::thread thread_;  // last, so it starts after everything it uses; none inline
};

}  // namespace engine
