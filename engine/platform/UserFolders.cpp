/*
 * Finds each folder from the process's surroundings at every call and remembers nothing. The XDG
 * getters share one rule, an absolute path in the variable or else a fixed place under the home
 * folder, while the pictures lookup also reads a file in the config folder.
 */
#include "engine/platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::folders {
namespace {

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");  // only unset in odd sandboxes: then the working folder
  return home && *home ? home : ".";
}

// An absolute path in `variable`, else `fallback` under the home folder.
std::filesystem::path FromVariable(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // An empty value fails this test too, as its first character is the terminating zero.
  if (value && value[0] == '/') return value;
  // `fallback` has to be relative: joining an absolute path would replace the home folder.
  return Home() / fallback;
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs: a path quoted, absolute or under $HOME.
std::filesystem::path PicturesFromUserDirs() {
  std::ifstream file(ConfigHome() / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    // Takes what lies between the quotes. A line that is just the key yields an empty string,
    // which both tests below pass over.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // Cuts the five characters of "$HOME", so "$HOME/Pictures" becomes the home folder followed by
    // "/Pictures".
    if (value.rfind("$HOME", 0) == 0) return Home().string() + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return {};
}

}  // namespace

std::filesystem::path Program() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path DataHome() { return FromVariable("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path StateHome() { return FromVariable("XDG_STATE_HOME", ".local/state"); }
std::filesystem::path ConfigHome() { return FromVariable("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path Pictures() {
  const char* value = std::getenv("XDG_PICTURES_DIR");
  if (value && value[0] == '/') return value;
  if (auto named = PicturesFromUserDirs(); !named.empty()) return named;
  return Home() / "Pictures";
}

}  // namespace engine::folders
