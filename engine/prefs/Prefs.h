// What game code uses for preferences: static calls on the store of the current world (the
// last system of its table). With no world or no store, reads give the default and writes are
// dropped after one log line, so a menu opened in a test scene does not crash.
#pragma once

#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace engine {

class Prefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0.f);
  // Valid until the key is next written or deleted, as PrefsStore::GetString.
  static std::string_view GetString(std::string_view key, std::string_view def = {});
  static bool HasKey(std::string_view key);
  // The value under `key` of whichever kind; null when there is none (or no store).
  static const PrefValue* Get(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void CopyKey(std::string_view from, std::string_view to);

  // Why saving fails, in a few words for the player; empty while it works (or with no store).
  // Valid until the frame ends.
  static std::string_view SaveError();
};

}  // namespace engine
