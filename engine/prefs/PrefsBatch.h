// The changes of one or more whole frames on their way to the file as one transaction. The
// store fills it while the writer is idle and hands it over; the writer writes it and leaves
// the outcome in it. Keys and texts are copied back to back into one buffer and the changes
// are small records into it, both kept from batch to batch: filling one is a few short copies
// into memory that is already there (a steady frame allocates nothing), and the writer thread,
// which reads it next on another core, has few cache lines to take over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// One change as the writer reads it: the views point into the batch.
struct PrefsChange {
  enum class Kind : uint8_t { Int, Float, Text, Erase };
  std::string_view key;
  Kind kind = Kind::Erase;
  int intValue = 0;
  float floatValue = 0;
  std::string_view text;
};

class PrefsBatch {
 public:
  // Empties it for the next frames; the outcome of the last write is forgotten too.
  void Clear();
  void Put(std::string_view key, const PrefValue& value);
  void Erase(std::string_view key);

  size_t size() const { return records_.size(); }
  PrefsChange operator[](size_t index) const;
  bool empty() const { return records_.empty() && !wipe; }

  bool wipe = false;        // every stored key goes first (DeleteAll)
  bool checkpoint = false;  // afterwards, fold the log into the file and empty it
  uint64_t lastFrame = 0;   // the number of the last frame whose changes these are

  // Set by the writer.
  bool saved = false;
  std::string error;            // why nothing was saved
  std::string checkpointError;  // why the log is not folded in; the changes are saved

 private:
  struct Record {
    uint32_t key, keySize;  // in bytes_
    PrefsChange::Kind kind;
    union {
      int intValue;
      float floatValue;
      uint32_t textSize;  // the text follows the key in bytes_
    };
  };
  uint32_t Append(std::string_view text);

  std::vector<Record> records_;
  std::string bytes_;
};

}  // namespace engine
