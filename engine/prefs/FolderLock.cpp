#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);  // closing the file releases the lock
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  std::swap(fd_, other.fd_);
  return *this;
}

FolderLock FolderLock::Take(const std::filesystem::path& file, int& error) {
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    // A folder we may not write still locks through the lock file it holds: flock does not
    // need write access.
    const int denied = errno;
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) errno = denied;
  }
  FolderLock lock(fd);
  error = 0;
  if (!lock || flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
    return {};
  }
  return lock;
}

}  // namespace engine
