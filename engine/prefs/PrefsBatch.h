// The changes of one or more whole frames on their way to the file as one transaction. The
// store fills it while the writer is idle and hands it over; the writer writes it and leaves
// the outcome in it. Its entries live on from batch to batch, so that filling one copies keys
// and values into strings that already have room: a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

struct PrefsChange {
  std::string key;
  PrefValue value;     // unused when erased
  bool erase = false;  // the key is deleted
};

class PrefsBatch {
 public:
  // Empties it for the next frames; the outcome of the last write is forgotten too.
  void Clear();
  void Put(std::string_view key, const PrefValue& value);
  void Erase(std::string_view key);

  std::span<const PrefsChange> changes() const { return {changes_.data(), count_}; }
  bool empty() const { return count_ == 0 && !wipe; }

  bool wipe = false;          // every stored key goes first (DeleteAll)
  bool checkpoint = false;    // afterwards, fold the log into the file and empty it
  uint64_t lastFrame = 0;     // the number of the last frame whose changes these are

  // Set by the writer.
  bool saved = false;
  std::string error;            // why nothing was saved
  std::string checkpointError;  // why the log is not folded in; the changes are saved

 private:
  PrefsChange& Next();

  std::vector<PrefsChange> changes_;  // the first count_ are this batch's
  size_t count_ = 0;
};

}  // namespace engine
