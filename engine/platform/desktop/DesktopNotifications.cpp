/*
 * Keeps a time-ordered list of notifications that callers fill and a worker thread empties,
 * sleeping until the front one is due. `mutex_` guards the list and the stop flag, and `changed_`
 * wakes the worker whenever either changes, so that it works out its wait again. The channel list
 * is used without the lock, as the worker never reads it. At destruction the worker is joined
 * first, and what was still waiting then goes to the per-user timers if the options and the
 * desktop allow it.
 */
#include "engine/platform/desktop/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/desktop/UserTimers.h"

namespace engine {

namespace {

int64_t EpochNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

NotifyUrgency Urgency(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Low:
      return NOTIFY_URGENCY_LOW;
    case NotificationImportance::High:
      return NOTIFY_URGENCY_CRITICAL;
    case NotificationImportance::Default:
      break;
  }
  return NOTIFY_URGENCY_NORMAL;
}

}  // namespace

// The worker starts here, before the constructor's body. `worker_` is declared last in the class
// so that the mutex, list and flags it uses already exist.
DesktopNotifications::DesktopNotifications(Options options)
    : options_(std::move(options)), worker_([this] { Run(); }) {}

DesktopNotifications::~DesktopNotifications() {
  std::vector<Notification> left;
  {
    // The stop flag and the copy share one lock. A notification being shown has already left the
    // list, and the worker checks the flag before taking another, so none is both shown here and
    // handed to a timer.
    std::lock_guard lock(mutex_);
    stop_ = true;
    for (const Pending& p : pending_) left.push_back(p.notification);
  }
  changed_.notify_all();
  // Must come before the members are destroyed; it also waits for a notification still being
  // shown.
  worker_.join();
  if (left.empty() || !options_.userTimers) return;
  if (UserTimers::Available())
    UserTimers::Schedule(left, options_.appName, options_.iconFolder);
  else
    Log("NOTIFY: the desktop has no per-user timers (no systemd user manager); " +
        std::to_string(left.size()) + " reminders after quitting are not shown");
}

bool DesktopNotifications::DeleteChannel(std::string_view id) {
  return std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == id; }) > 0;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the old entry, so an id occurs at most once.
  DeleteChannel(channel.id);
  channels_.push_back(channel);
}

void DesktopNotifications::CancelAll() {
  // The first cancel of a run also removes the timers the last run left behind.
  if (!timersChecked_ && options_.userTimers && UserTimers::Available()) UserTimers::CancelAll();
  // Set even when there were no timers to remove, so later cancels start no further program.
  timersChecked_ = true;
  std::lock_guard lock(mutex_);
  pending_.clear();
  changed_.notify_all();
}

void DesktopNotifications::Send(const Notification& notification, std::string_view channelId) {
  // The importance is settled now, so later channel changes leave waiting notifications as they
  // are. An unknown channel gives Default.
  NotificationImportance importance = NotificationImportance::Default;
  for (const NotificationChannel& c : channels_)
    if (c.id == channelId) importance = c.importance;
  Pending pending{notification, Clock::ToEpochSeconds(notification.fireTime), importance};
  std::lock_guard lock(mutex_);
  // Equal moments keep the order they were sent in: with 100, 200, 200 waiting, a new 200 goes
  // last.
  auto at = std::upper_bound(pending_.begin(), pending_.end(), pending.at,
                             [](int64_t t, const Pending& p) { return t < p.at; });
  pending_.insert(at, std::move(pending));
  changed_.notify_all();
}

size_t DesktopNotifications::PendingCount() {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void DesktopNotifications::Run() {
  notify_init(options_.appName.c_str());
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (pending_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // Whole seconds, so a notification may come up to a second late but not early: due at 1000
    // with the clock at 990.7, the wait is 10 and ends at about 1000.7.
    const int64_t wait = pending_.front().at - EpochNow();
    if (wait > 0) {
      changed_.wait_for(lock, std::chrono::seconds(wait));
      // Looks at the list afresh after any wake, since the front may have been cancelled or
      // replaced by an earlier one.
      continue;
    }
    Pending due = std::move(pending_.front());
    pending_.erase(pending_.begin());
    // Showing calls another process, so the lock is released to keep Send and CancelAll from
    // blocking meanwhile.
    lock.unlock();
    Show(due);
    lock.lock();
  }
  lock.unlock();
  notify_uninit();
}

bool DesktopNotifications::Show(const Pending& pending) {
  const Notification& n = pending.notification;
  std::string icon;
  if (!options_.iconFolder.empty() && !n.largeIcon.empty()) {
    const std::filesystem::path file =
        std::filesystem::path(options_.iconFolder) / (n.largeIcon + ".png");
    std::error_code error;
    // The path is made absolute because the notification service has its own working folder. A
    // missing picture leaves `icon` empty, and the notification is shown without one.
    if (std::filesystem::exists(file, error))
      icon = std::filesystem::absolute(file, error).string();
  }
  NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(),
                                                      icon.empty() ? nullptr : icon.c_str());
  notify_notification_set_urgency(shown, Urgency(pending.importance));
  GError* error = nullptr;
  const bool ok = notify_notification_show(shown, &error);
  if (!ok && !reportedNoService_) {
    Log(std::string("NOTIFY: the desktop shows no notifications (") +
        (error ? error->message : "no notification service") + ")");
    reportedNoService_ = true;
  }
  if (error) g_error_free(error);
  g_object_unref(G_OBJECT(shown));
  return ok;
}

}  // namespace engine
