/*
 * Stands in for a notification service by logging each change in calls and applying it to plain
 * lists, showing nothing to the player.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

namespace engine {

bool RecordingNotifications::DeleteChannel(std::string_view id) {
  calls.push_back("DeleteChannel " + std::string(id));
  return std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == id; }) > 0;
}

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls.push_back("RegisterChannel " + channel.id);
  // Removing the old entry first keeps one channel per id; a channel registered again moves to the
  // end.
  std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels.push_back(channel);
}

void RecordingNotifications::CancelAll() {
  calls.emplace_back("CancelAll");
  // Channels and the call log stay.
  scheduled.clear();
}

void RecordingNotifications::Send(const Notification& notification, std::string_view channelId) {
  calls.push_back("Send " + notification.title + " at " + notification.fireTime.Text());
  scheduled.push_back({notification, std::string(channelId)});
}

}  // namespace engine
