// Keeps a second running copy of the game off a save folder: an exclusive flock on a lock file,
// held for the life of this handle. flock belongs to the open file, so two handles in one process
// conflict just as two processes do.
#pragma once

#include <filesystem>

namespace engine {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;

  // Takes the lock on `file` (created when missing) without waiting; in a folder we may not
  // write, an existing lock file serves as well. On failure the handle is empty and `error`
  // holds the errno: EWOULDBLOCK when someone else holds the lock.
  static FolderLock Take(const std::filesystem::path& file, int& error);

  explicit operator bool() const { return fd_ >= 0; }

 private:
  explicit FolderLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace engine
