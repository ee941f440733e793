// A record of what the store hands to its writer and what the writer saved, appended to a file
// as it happens, for the kill harness (tools/kill_harness.py): after a kill it can tell the
// frames the writer had finished from those it never got to, and replay the changes up to the
// frame the file holds. Each record goes in one write(), so a kill leaves at most the last one
// cut short; the handed record goes before the writer may start on the batch, the saved one
// after its commit. Nothing else in the store depends on it, and without it the store does no
// more than check a pointer.
//
// The records, keys and texts as their length in bytes, a space and their bytes:
//   opened F                the store found frame F in the file
//   handed F W N            a batch up to frame F: W 1 when every key goes first, N changes:
//     int K key V | float K key V | text K key T text | erase K key    one a line
//   saved F                 the batch up to frame F is committed
//   failed F                it is not, and its changes go again with the next batch
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefsBatch;

class PrefsTrace {
 public:
  // Appends to `file`, made if missing; null, with `error` saying why, when it cannot be opened.
  static std::unique_ptr<PrefsTrace> Open(const std::filesystem::path& file, std::string& error);
  ~PrefsTrace();
  PrefsTrace(const PrefsTrace&) = delete;
  PrefsTrace& operator=(const PrefsTrace&) = delete;

  // The frame thread's records.
  void Opened(uint64_t frame);
  void Handed(const PrefsBatch& batch);
  // The writer's.
  void Saved(uint64_t frame) { Mark("saved ", frame); }
  void Failed(uint64_t frame) { Mark("failed ", frame); }

  // Whether a record could not be written (the trace is then incomplete); any thread.
  bool broken() const { return broken_.load(std::memory_order_relaxed); }

 private:
  explicit PrefsTrace(int fd) : fd_(fd) {}
  void Mark(std::string_view what, uint64_t frame);
  void Send(std::string_view record);

  int fd_;
  std::string handed_;  // the frame thread's record, its room kept from batch to batch
  std::atomic<bool> broken_{false};
};

}  // namespace engine
