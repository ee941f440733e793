// The device's local notification service: reminders the game schedules for a moment, shown by
// the system even while the game is in the background. The world finds it in its table
// (`world.Get<NotificationService>()`); a window run lends the desktop's, headless runs and
// tests use RecordingNotifications, which keeps what it was asked in lists to read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/Clock.h"

namespace engine {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  bool bigText = true;    // the whole text shown, not one line of it
  std::string smallIcon;  // names of icons the game ships ("icon_0")
  std::string largeIcon;
  Color accentColor{1, 1, 1, 1};
  std::string intentData;  // handed back to the game when the player opens it from this one
  LocalTime fireTime;      // on the player's clock
};

class NotificationService : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Notifications;

  // False when there was no such channel.
  virtual bool DeleteChannel(std::string_view id) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Cancels every notification still to come.
  virtual void CancelAll() = 0;
  virtual void Send(const Notification& notification, std::string_view channelId) = 0;
  // The intent data of the notification the player opened the game from; none otherwise.
  virtual std::optional<std::string> LaunchIntentData() const = 0;
};

class RecordingNotifications final : public NotificationService {
 public:
  explicit RecordingNotifications(World&) {}
  RecordingNotifications() = default;

  struct Scheduled {
    Notification notification;
    std::string channelId;
  };
  std::vector<NotificationChannel> channels;
  std::vector<Scheduled> scheduled;  // still to come, in the order sent
  std::vector<std::string> calls;    // "DeleteChannel game_channel", "CancelAll", "Send ..."
  std::optional<std::string> launchIntent;

  bool DeleteChannel(std::string_view id) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAll() override;
  void Send(const Notification& notification, std::string_view channelId) override;
  std::optional<std::string> LaunchIntentData() const override { return launchIntent; }
};

}  // namespace engine
