// What keeps a save from being written, made real for a test and lifted when it ends: a
// read-only file or folder, a file size limit, a small disk filling up. Root writes whatever
// the permission bits say, so as root (CI) read-only and small disks are mounts, in a mount
// namespace of the test process's own: nobody else sees them, and they end with the process.
// Each maker returns null with the reason when the machine allows neither way.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

class SaveObstacle {
 public:
  virtual ~SaveObstacle() = default;
};

namespace save_obstacles {

inline std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Mounts made from here on stay in this process. Needs root, and no thread running yet.
inline bool PrivateMounts(std::string& why) {
  if (geteuid() != 0) {
    why = "mounting needs root";
    return false;
  }
  static bool done = false;
  if (!done && (unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)) {
    why = Errno("no mount namespace of our own");
    return false;
  }
  done = true;
  return true;
}

class Unmount final : public SaveObstacle {
 public:
  explicit Unmount(std::filesystem::path target) : target_(std::move(target)) {}
  ~Unmount() override { umount2(target_.c_str(), MNT_DETACH); }

 private:
  std::filesystem::path target_;
};

class RestorePermissions final : public SaveObstacle {
 public:
  RestorePermissions(std::filesystem::path path, std::filesystem::perms perms)
      : path_(std::move(path)), perms_(perms) {}
  ~RestorePermissions() override {
    std::error_code ignored;
    std::filesystem::permissions(path_, perms_, ignored);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::perms perms_;
};

class RestoreFileSizeLimit final : public SaveObstacle {
 public:
  RestoreFileSizeLimit(rlimit limit, void (*handler)(int)) : limit_(limit), handler_(handler) {}
  ~RestoreFileSizeLimit() override {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit limit_;
  void (*handler_)(int);
};

class RemoveFile final : public SaveObstacle {
 public:
  explicit RemoveFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~RemoveFile() override {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace save_obstacles

// `path` (a file or a folder) may not be written, as for a player whose disk or folder is
// read-only.
inline std::unique_ptr<SaveObstacle> MakeReadOnly(const std::filesystem::path& path,
                                                  std::string& why) {
  namespace so = save_obstacles;
  namespace fs = std::filesystem;
  if (geteuid() != 0) {
    const fs::perms before = fs::status(path).permissions();
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    return std::make_unique<so::RestorePermissions>(path, before);
  }
  if (!so::PrivateMounts(why)) return nullptr;
  if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    why = so::Errno("no bind mount");
    return nullptr;
  }
  auto lift = std::make_unique<so::Unmount>(path);
  if (mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    why = so::Errno("no read-only remount");
    return nullptr;
  }
  return lift;
}

// Files of this process may grow no larger than `bytes` (SIGXFSZ ignored, so a write past it
// fails with EFBIG, as the game sets it up).
inline std::unique_ptr<SaveObstacle> LimitFileSize(rlim_t bytes) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  auto lift = std::make_unique<save_obstacles::RestoreFileSizeLimit>(
      before, std::signal(SIGXFSZ, SIG_IGN));
  const rlimit limited{bytes, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limited);
  return lift;
}

// An empty disk of `bytes` mounted at `folder` (which must be empty); lifting unmounts it.
inline std::unique_ptr<SaveObstacle> MountSmallDisk(const std::filesystem::path& folder,
                                                    size_t bytes, std::string& why) {
  namespace so = save_obstacles;
  if (!so::PrivateMounts(why)) return nullptr;
  const std::string options = "size=" + std::to_string(bytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    why = so::Errno("no tmpfs");
    return nullptr;
  }
  return std::make_unique<so::Unmount>(folder);
}

// Fills the disk that holds `folder` with one file; lifting removes it.
inline std::unique_ptr<SaveObstacle> FillDisk(const std::filesystem::path& folder) {
  const std::filesystem::path filler = folder / "filler";
  auto lift = std::make_unique<save_obstacles::RemoveFile>(filler);
  const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const std::vector<char> block(4096, 'x');
  while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
  }
  if (fd >= 0) close(fd);
  return lift;
}

}  // namespace testing_support
