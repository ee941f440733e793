/*
 * Keeps the device's pending reminders in step with whether the game is being played. Each pause
 * or quit first cancels everything and then schedules a fresh set, while a start or a resume only
 * cancels. The scheduling pass reads two stored values, a text offset and the day it last moved,
 * and advances the offset at most once per calendar day.
 */
#include "game/notifications/LocalNotificationManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"

using namespace engine;

void LocalNotificationManager::Fields(FieldVisitor& v) {
  v.Field("testMode", testMode);
  v.Field("channelName", channelName);
  v.Field("localNotifications", localNotifications);
  v.Field("startClock", startClock);
  v.Field("minuteRange", minuteRange);
  v.Field("startDiff_tillClock", startDiff_tillClock);
  v.Field("accentColor", accentColor);
}

// Null when the world has no such service; each caller checks and then does without.
NotificationService* LocalNotificationManager::Service() const {
  return world().Get<NotificationService>();
}

void LocalNotificationManager::Awake() {
  if (Instance && Instance != this) {
    // The flag keeps this copy's later callbacks from cancelling or rescheduling the reminders of
    // the instance that stays.
    duplicate_ = true;
    Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
  if (NotificationService* service = Service()) LastNotificationData = service->LaunchIntentData();
}

void LocalNotificationManager::OnDestroy() {
  // A duplicate being destroyed must leave the kept instance in place.
  if (Instance == this) Instance = nullptr;
}

void LocalNotificationManager::Start() {
  if (duplicate_) return;
  NotificationService* service = Service();
  if (!service) return;
  service->DeleteChannel(ChannelId());
  service->RegisterChannel({.id = ChannelId(),
                            .name = channelName + " Channel",
                            .description = "Local notifications",
                            .importance = NotificationImportance::Default});
  // Drops whatever an earlier run left scheduled.
  service->CancelAll();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  if (duplicate_) return;
  // Cancelling on the way out as well means a pause followed by a quit leaves one set, not two.
  if (NotificationService* service = Service()) service->CancelAll();
  if (paused) SetNotification_ScheduleRetuntion();
}

void LocalNotificationManager::OnApplicationQuit() {
  if (duplicate_) return;
  if (NotificationService* service = Service()) service->CancelAll();
  SetNotification_ScheduleRetuntion();
}

void LocalNotificationManager::ScheduleLocalNotification_Date(const std::string& titleString,
                                                              const std::string& bodyString,
                                                              LocalTime targetDate,
                                                              const std::string& intent) {
  NotificationService* service = Service();
  if (!service) return;
  service->Send({.title = titleString,
                 .text = bodyString,
                 .bigText = true,
                 .smallIcon = "icon_0",
                 .largeIcon = "icon_1",
                 .accentColor = accentColor,
                 .intentData = intent,
                 .fireTime = targetDate},
                ChannelId());
}

int LocalNotificationManager::ContentOffset() const {
  return Prefs::GetInt(StoreKeys::NotificationOffset, 0);
}

void LocalNotificationManager::SetContentOffset(int offset) {
  Prefs::SetInt(StoreKeys::NotificationOffset, offset);
}

// The first read stores today, so the first day ever does not advance the offset.
std::optional<LocalTime> LocalNotificationManager::LastOffsetDate() const {
  if (!Prefs::HasKey(StoreKeys::NotificationOffsetDate)) {
    const LocalTime today = Clock::Today();
    Prefs::SetString(StoreKeys::NotificationOffsetDate, today.DateText());
    return today;
  }
  const std::string_view stored = Prefs::GetString(StoreKeys::NotificationOffsetDate);
  std::optional<LocalTime> date = LocalTime::ParseDate(stored);
  if (!date)
    Log("NOTIFY: the stored day \"" + std::string(stored) +
        "\" cannot be read; it counts as another day");
  return date;
}

void LocalNotificationManager::SetLastOffsetDate(LocalTime date) {
  Prefs::SetString(StoreKeys::NotificationOffsetDate, date.DateText());
}

void LocalNotificationManager::SetNotification_ScheduleRetuntion() {
  const LocalTime now = Clock::Now();
  // The upper bound is exclusive, hence the + 1: a range of 30 draws 0 to 30, and a negative range
  // counts as 0.
  const int minute = Random::Range(0, std::max(minuteRange, 0) + 1);
  // Counted in seconds from midnight: clock 19, minute 12 and a current second of 40 give
  // 19:12:40.
  const LocalTime start =
      now.Date().AddSeconds(int64_t{startClock} * 3600 + minute * 60 + now.second());

  const LocalTime today = now.Date();
  // An unreadable stored day compares unequal to today, so it also takes a step and is
  // overwritten.
  if (LastOffsetDate() != today) {
    SetLastOffsetDate(today);
    SetContentOffset(ContentOffset() + 1);
  }

  const int n = static_cast<int>(localNotifications.size());
  const int offset = ContentOffset();
  // Only the texts rotate; entry i keeps its own delay. With 3 entries, offset 4 gives i = 0 the
  // texts of entry 1, and offset -1 those of entry 2. An empty set never reaches the modulo.
  for (int i = 0; i < n; ++i) {
    // A stored offset below zero still picks an entry of the set.
    const LocalNotificationData& texts =
        localNotifications[static_cast<size_t>(((i + offset) % n + n) % n)];
    const int delay = localNotifications[static_cast<size_t>(i)].delayInHour;
    if (testMode) {
      ScheduleLocalNotification_Date(texts.title, texts.content,
                                     now.AddSeconds(delay + kTestModeSeconds));
      continue;
    }
    const LocalTime fireTime = start.AddHours(delay);
    // At 18:30 with a minimum of 2, a reminder for 19:12 is 0 whole hours away and is skipped,
    // while one for 22:12 is 3 away and is sent.
    if (TimeDifference::Between(now, fireTime).hours >= startDiff_tillClock)
      ScheduleLocalNotification_Date(texts.title, texts.content, fireTime);
  }
  // Raised even when no reminder was sent.
  NotificationScheduled.Raise();
}
