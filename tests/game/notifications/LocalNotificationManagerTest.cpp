/*
 * Drives a LocalNotificationManager inside a test world and checks what it hands to a recording
 * notification service. Make loads the manager from JSON built out of titles and delays, Leave
 * freezes the clock and pauses the application, and Scheduled turns the recorded list into lines
 * of title and fire time. Expected times depend on the frozen moment, so a test sets the clock
 * before it pauses or quits. The turning of the texts is remembered in Prefs between one leave and
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/prefs/Prefs.h"
#include "game/notifications/LocalNotificationManager.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::GameTest;

namespace {

LocalTime At(int day, int hour, int minute = 0, int second = 0) {
  return LocalTime::FromCivil({2024, 5, day, hour, minute, second});
}

struct Entry {
  const char* title;
  int delay;
};

struct NotificationTest : GameTest {
  // The frozen time is set through a static call and would otherwise outlast the fixture, so it is
  // released here.
  ~NotificationTest() override { Clock::Freeze(std::nullopt); }

  // Titles go into the JSON unescaped, so they must hold no quotes or backslashes. The frame after
  // loading lets the manager start before its Instance is used. With minuteRange 0 the expected
  // fire times can be exact.
  LocalNotificationManager& Make(std::vector<Entry> entries, int startClock = 19,
                                 bool testMode = false) {
    std::string list;
    for (const Entry& e : entries)
      list += std::string(list.empty() ? "" : ", ") + R"({"title": ")" + e.title +
              R"(", "content": "about )" + e.title + R"(", "delayInHour": )" +
              std::to_string(e.delay) + "}";
    LoadObjects(R"({"name": "Reminders", "components": [{"type": "LocalNotificationManager",
      "fields": {"channelName": "shore", "startClock": )" +
                std::to_string(startClock) + R"(, "minuteRange": 0, "startDiff_tillClock": 2,
      "testMode": )" +
                (testMode ? "true" : "false") + R"(, "localNotifications": [)" + list + "]}}]}");
    Frames(1);
    return *LocalNotificationManager::Instance;
  }
  RecordingNotifications& Service() {
    // The world must hold the recording service, as the cast gives null for any other kind.
    return *dynamic_cast<RecordingNotifications*>(world.Get<NotificationService>());
  }
  void Leave(LocalTime now) {
    // The clock is set before the pause because the pause itself triggers the scheduling.
    Clock::Freeze(now);
    world.ApplicationPause(true);
  }
  std::vector<std::string> Scheduled() {
    std::vector<std::string> lines;
    for (const auto& s : Service().scheduled)
      lines.push_back(s.notification.title + " " + s.notification.fireTime.Text());
    return lines;
  }
};

TEST_F(NotificationTest, StartRegistersTheChannelAndNothingIsPendingWhileThePlayerPlays) {
  Make({{"Fish", 26}});
  EXPECT_EQ(Service().calls,
            (std::vector<std::string>{"DeleteChannel shore_channel",
                                      "RegisterChannel shore_channel", "CancelAll"}));
  ASSERT_EQ(Service().channels.size(), 1u);
  EXPECT_EQ(Service().channels[0].name, "shore Channel");
  EXPECT_EQ(Service().channels[0].description, "Local notifications");

  Leave(At(10, 18));
  ASSERT_EQ(Service().scheduled.size(), 1u);
  // This refers into the service's list, which the resume below empties, so it is read only before
  // that.
  const Notification& sent = Service().scheduled[0].notification;
  EXPECT_EQ(Service().scheduled[0].channelId, "shore_channel");
  EXPECT_EQ(sent.smallIcon, "icon_0");
  EXPECT_EQ(sent.largeIcon, "icon_1");
  EXPECT_EQ(sent.text, "about Fish");
  world.ApplicationPause(false);
  EXPECT_TRUE(Service().scheduled.empty());
}

TEST_F(NotificationTest, TheTextsTurnOncePerDayOnWhichTheGameIsLeft) {
  Make({{"First", 26}, {"Second", 50}});
  Leave(At(10, 18));
  Leave(At(10, 22));
  EXPECT_EQ(Prefs::GetInt("NotificationOffset"), 0);
  // The start clock is 19:00, so 26 hours on is 21:00 the next day and 50 hours on is 21:00 the
  // day after. Leaving twice still gives two entries: a new pass replaces the old one.
  EXPECT_EQ(Scheduled(),
            (std::vector<std::string>{"First 2024-05-11 21:00:00", "Second 2024-05-12 21:00:00"}));
  Leave(At(11, 18));
  EXPECT_EQ(Prefs::GetInt("NotificationOffset"), 1);
  EXPECT_EQ(Prefs::GetString("NotificationOffsetDate"), "2024-05-11");
  // The delays keep their order; only the texts turn.
  EXPECT_EQ(Scheduled(),
            (std::vector<std::string>{"Second 2024-05-12 21:00:00", "First 2024-05-13 21:00:00"}));
}

TEST_F(NotificationTest, OnlyEntriesWhoseHoursPartIsFarEnoughAreScheduled) {
  // Start 19:00; now 18:00:07, so each moment keeps now's seconds.
  Make({{"SoonToday", 0}, {"TomorrowAtOne", 24}, {"TomorrowAtThree", 26}, {"Past", -2}});
  Leave(At(10, 18, 0, 7));
  // The moments lie 1 hour, 1 day 1 hour, 1 day 3 hours and -1 hour away. Only the hours part
  // counts, so the second fails like the first although it is 25 hours off.
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"TomorrowAtThree 2024-05-11 21:00:07"}));

  // After the start time, the entry of delay 0 lies in the past; tomorrow's 19:00 is 23 hours
  // away and 21:00 one day and one hour.
  Leave(At(10, 20));
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"TomorrowAtOne 2024-05-11 19:00:00"}));
}

TEST_F(NotificationTest, TestModeFiresEveryEntryThirtySecondsAfterItsDelayInSeconds) {
  Make({{"Quick", 2}, {"Later", 0}}, 19, true);
  Leave(At(10, 12, 0, 0));
  // In test mode the hours rule does not apply: 2 gives 12:00:00 plus 32 seconds, and 0 is
  // scheduled as well.
  EXPECT_EQ(Scheduled(),
            (std::vector<std::string>{"Quick 2024-05-10 12:00:32", "Later 2024-05-10 12:00:30"}));
}

TEST_F(NotificationTest, ADayStoredInAnotherFormCountsAsAnotherDayAndIsRewrittenInvariant) {
  Make({{"First", 26}, {"Second", 50}});
  for (const char* stored : {"5/10/2024 12:00:00 AM", "10.05.2024 00:00:00", "", "2024-13-01"}) {
    // The first two strings also mean 10 May 2024, the day of the leave below, yet the texts still
    // turn because the form differs.
    Prefs::SetString("NotificationOffsetDate", stored);
    const int before = Prefs::GetInt("NotificationOffset");
    Leave(At(10, 18));
    EXPECT_EQ(Prefs::GetInt("NotificationOffset"), before + 1) << stored;
    EXPECT_EQ(Prefs::GetString("NotificationOffsetDate"), "2024-05-10") << stored;
    Leave(At(10, 19));
    EXPECT_EQ(Prefs::GetInt("NotificationOffset"), before + 1) << "the same day again";
  }
}

TEST_F(NotificationTest, QuittingSchedulesTooAndASecondManagerRemovesItself) {
  LocalNotificationManager& first = Make({{"Fish", 26}});
  Clock::Freeze(At(10, 18));
  int passes = 0;
  first.NotificationScheduled.Add([&] { ++passes; });
  world.ApplicationQuit();
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(Service().scheduled.size(), 1u);

  Ref<GameObject> second = &world.CreateObject("Another");
  second->AddComponent<LocalNotificationManager>();
  // The frame lets the second manager start, find the first one in place and destroy its own
  // object, after which the Ref tests false.
  Frames(1);
  EXPECT_EQ(LocalNotificationManager::Instance, &first);
  EXPECT_FALSE(second);
}

}  // namespace
