/*
 * Collects written files from one inotify descriptor that watches each folder separately, since a
 * watch does not reach into subfolders. The constructor registers the tree as it stands, and
 * Changed drains the queued events, adding folders that appear meanwhile. folders_ ties the two
 * together: an event carries only a watch descriptor and a name, and the list gives the folder to
 * join them to.
 */
#include "engine/platform/FileWatcher.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace engine {

#ifdef __linux__

FileWatcher::FileWatcher(const std::filesystem::path& folder) {
  // Non-blocking, so that the read loop in Changed ends when the queue is empty instead of
  // waiting.
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) {
    Log(std::string("RELOAD: cannot watch the content files: ") + std::strerror(errno));
    return;
  }
  // The iterator below yields only what is inside the folder, so the folder itself is added first.
  Watch(folder);
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_directory(error)) Watch(it->path());
}

FileWatcher::~FileWatcher() {
  if (fd_ >= 0) close(fd_);
}

void FileWatcher::Watch(const std::filesystem::path& folder) {
  int wd = inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
  if (wd < 0)
    Log("RELOAD: cannot watch " + folder.string() + ": " + std::strerror(errno));
  else
    folders_.emplace_back(wd, folder);
}

std::vector<std::filesystem::path> FileWatcher::Changed() {
  std::vector<std::filesystem::path> changed;
  if (fd_ < 0) return changed;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) break;  // EAGAIN: nothing more
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Records vary in length with their names; stepping on before the checks lets `continue`
      // reach the next one.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      auto folder = std::find_if(folders_.begin(), folders_.end(),
                                 [&](auto& f) { return f.first == event->wd; });
      if (folder == folders_.end() || event->len == 0) continue;
      std::filesystem::path path = folder->second / event->name;
      if (event->mask & IN_ISDIR) {
        // Watch may grow folders_ and invalidate `folder`; `path` is already a separate value.
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) Watch(path);
      } else if (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
        if (std::find(changed.begin(), changed.end(), path) == changed.end())
          changed.push_back(std::move(path));
      }
    }
  }
  return changed;
}

#else

// fd_ stays -1 here, so watching() is false.
FileWatcher::FileWatcher(const std::filesystem::path&) {}
FileWatcher::~FileWatcher() = default;
void FileWatcher::Watch(const std::filesystem::path&) {}
std::vector<std::filesystem::path> FileWatcher::Changed() { return {}; }

#endif

}  // namespace engine
