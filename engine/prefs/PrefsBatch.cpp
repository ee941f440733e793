/*
 * Packs changes into one byte buffer plus fixed-size records, and rebuilds a PrefsChange from them
 * on demand. Put and Erase append in call order, which indexing preserves. Records hold offsets
 * rather than pointers, because the buffer may move as it grows.
 */
#include "engine/prefs/PrefsBatch.h"

#include <type_traits>

namespace engine {

void PrefsBatch::Clear() {
  records_.clear();
  bytes_.clear();
  wipe = checkpoint = saved = false;
  lastFrame = 0;
  error.clear();
  checkpointError.clear();
}

void PrefsBatch::Put(std::string_view key, const PrefValue& value) {
  Record record{Append(key), static_cast<uint32_t>(key.size()), PrefsChange::Kind::Int, {}};
  std::visit(
      [&](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, int>) {
          record.intValue = held;
        } else if constexpr (std::is_same_v<T, float>) {
          record.kind = PrefsChange::Kind::Float;
          record.floatValue = held;
        } else {
          record.kind = PrefsChange::Kind::Text;
          record.textSize = static_cast<uint32_t>(held.size());
          // Must come straight after the key's bytes, with nothing appended between, because the
          // record stores no offset for the text.
          Append(held);
        }
      },
      value);
  records_.push_back(record);
}

void PrefsBatch::Erase(std::string_view key) {
  records_.push_back({Append(key), static_cast<uint32_t>(key.size()), PrefsChange::Kind::Erase, {}});
}

PrefsChange PrefsBatch::operator[](size_t index) const {
  const Record& record = records_[index];
  // This view and the text below point into the buffer, so they last only until the next Put,
  // Erase or Clear.
  const std::string_view key(bytes_.data() + record.key, record.keySize);
  PrefsChange change;
  change.key = key;
  change.kind = record.kind;
  switch (record.kind) {
    case PrefsChange::Kind::Int:
      change.intValue = record.intValue;
      break;
    case PrefsChange::Kind::Float:
      change.floatValue = record.floatValue;
      break;
    case PrefsChange::Kind::Text:
      // Key "vol" with text "high" at offset 10 puts the key in bytes 10 to 12 and the text in 13
      // to 16.
      change.text = {key.data() + key.size(), record.textSize};
      break;
    case PrefsChange::Kind::Erase:
      break;
  }
  return change;
}

uint32_t PrefsBatch::Append(std::string_view text) {
  const auto at = static_cast<uint32_t>(bytes_.size());
  bytes_.append(text);
  return at;
}

}  // namespace engine
