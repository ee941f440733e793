/*
 * Converts between keys and their script names through one table indexed by the enum's value.
 */
#include "engine/platform/Key.h"

#include <array>

namespace engine {

namespace {

// The order must match Key: index 26, after the letters, is Alpha0 and "0". Too few names would
// still compile and leave the last ones empty.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    // clang-format off
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "keypad0", "keypad1", "keypad2", "keypad3", "keypad4", "keypad5", "keypad6", "keypad7",
    "keypad8", "keypad9",
    "keypad_enter", "space", "return", "escape", "backspace", "tab",
    "up", "down", "left", "right",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    // clang-format on
};

}  // namespace

std::string_view KeyName(Key key) { return kNames[static_cast<size_t>(key)]; }

std::optional<Key> KeyFromName(std::string_view name) {
  // The match is exact, so "A" finds nothing.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
