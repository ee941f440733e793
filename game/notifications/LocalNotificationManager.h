// Reminders that bring the player back. Whenever the game goes to the background or quits, it
// schedules its set of reminders through the device's notification service, at fixed delays
// after today's start time (`startClock` and a random minute up to `minuteRange`); when the
// game comes back they are all cancelled, so none is pending while it is played. The texts
// rotate by one entry per calendar day on which the game was left ("NotificationOffset",
// with the day of the last step under "NotificationOffsetDate"), so the first reminder says
// something new each day. In test mode every entry comes `delayInHour` + 30 seconds after
// leaving.
//
// One lives per run: the first is kept across scene loads (it must be a root object), later
// ones remove themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Reflection.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "game/notifications/LocalNotificationData.h"

class LocalNotificationManager : public engine::Component {
 public:
  static inline LocalNotificationManager* Instance = nullptr;
  // The intent data of the notification that opened the game, read on creation.
  static inline std::optional<std::string> LastNotificationData;

  // Editor-set.
  bool testMode = false;
  std::string channelName = "shoreline";
  std::vector<LocalNotificationData> localNotifications;
  int startClock = 19;  // hour of the day from which the delays count
  int minuteRange = 30;
  // A reminder is sent only when the hours part of its distance from now (see
  // TimeDifference) is at least this.
  int startDiff_tillClock = 2;
  engine::Color accentColor{1, 1, 1, 1};

  engine::Event<> NotificationScheduled;  // after each scheduling pass

  static constexpr int kTestModeSeconds = 30;

  void Fields(engine::FieldVisitor& v);

  void ScheduleLocalNotification_Date(const std::string& titleString, const std::string& bodyString,
                                      engine::LocalTime targetDate, const std::string& intent = {});
  // Schedules the set from now on (what leaving the game does).
  void SetNotification_ScheduleRetuntion();

  int ContentOffset() const;
  std::string ChannelId() const { return channelName + "_channel"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::NotificationService* Service() const;
  // The day of the last rotation step; a day of its own (today, stored) on the first read, and
  // none when the stored text cannot be read, which counts as another day.
  std::optional<engine::LocalTime> LastOffsetDate() const;
  void SetLastOffsetDate(engine::LocalTime date);
  void SetContentOffset(int offset);

  bool duplicate_ = false;
};
