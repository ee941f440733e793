// Tells which files below a folder were written since it was last asked, for live reload. On
// Linux it listens to the kernel (inotify): a file counts once its writer closed it or moved it
// into place, as editors save. Elsewhere (the browser) it watches nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class FileWatcher {
 public:
  // Watches `folder` and every folder below it, those made later too.
  explicit FileWatcher(const std::filesystem::path& folder);
  ~FileWatcher();
  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

  bool watching() const { return fd_ >= 0; }
  // The files written since the last call, each once, in the order they were written; never
  // waits.
  std::vector<std::filesystem::path> Changed();

 private:
  void Watch(const std::filesystem::path& folder);

  int fd_ = -1;
  std::vector<std::pair<int, std::filesystem::path>> folders_;  // watch descriptor, folder
};

}  // namespace engine
