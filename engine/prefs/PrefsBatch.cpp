#include "engine/prefs/PrefsBatch.h"

namespace engine {

void PrefsBatch::Clear() {
  count_ = 0;
  wipe = checkpoint = saved = false;
  lastFrame = 0;
  error.clear();
  checkpointError.clear();
}

void PrefsBatch::Put(std::string_view key, const PrefValue& value) {
  PrefsChange& change = Next();
  change.key.assign(key);
  change.value = value;  // a string into a string keeps its room
  change.erase = false;
}

void PrefsBatch::Erase(std::string_view key) {
  PrefsChange& change = Next();
  change.key.assign(key);
  change.erase = true;
}

PrefsChange& PrefsBatch::Next() {
  if (count_ == changes_.size()) changes_.emplace_back();
  return changes_[count_++];
}

}  // namespace engine
