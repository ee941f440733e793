// The desktop's local notifications, through the freedesktop notification service (libnotify).
// Notifications wait in the game's own schedule and a thread of its own shows each when its
// moment comes, so reminders due while the window is minimised appear then. Those still to come
// when the game ends are handed to the desktop's per-user timers (UserTimers) where it has
// them; otherwise they are dropped, with one log line. Channels map to nothing on a desktop:
// they are kept only to answer DeleteChannel.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

class DesktopNotifications final : public NotificationService {
 public:
  struct Options {
    std::string appName = "Shoreline Kitchen";
    std::string iconFolder;  // where "icon_0.png" and "icon_1.png" are
    bool userTimers = true;  // hand what is left at the end to the desktop's timers
  };
  explicit DesktopNotifications(Options options);
  ~DesktopNotifications() override;

  bool DeleteChannel(std::string_view id) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAll() override;
  void Send(const Notification& notification, std::string_view channelId) override;
  std::optional<std::string> LaunchIntentData() const override { return std::nullopt; }

  // How many are still to come.
  size_t PendingCount();

 private:
  struct Pending {
    Notification notification;
    int64_t at;  // seconds since the epoch
    NotificationImportance importance;
  };
  void Run();
  bool Show(const Pending& pending);

  Options options_;
  std::vector<NotificationChannel> channels_;
  bool timersChecked_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Pending> pending_;  // in order of their moments
  bool stop_ = false;
  bool reportedNoService_ = false;
  std::thread worker_;
};

}  // namespace engine
