/*
 * Checks how local times are written and read back, how a difference splits into days, hours and
 * minutes, and that a frozen clock returns the set moment until it is released.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

using namespace engine;

namespace {

TEST(ClockTest, DatesWriteOneFormAndReadBackWhateverTheLocale) {
  const LocalTime moment = LocalTime::FromCivil({2024, 2, 29, 23, 59, 58});
  EXPECT_EQ(moment.DateText(), "2024-02-29");
  EXPECT_EQ(moment.Text(), "2024-02-29 23:59:58");
  EXPECT_EQ(LocalTime::ParseDate(moment.DateText()), moment.Date());
  EXPECT_EQ(LocalTime::ParseDate(moment.Text()), moment);
  // Two seconds from the end of a leap day reach the next month.
  EXPECT_EQ(moment.AddSeconds(2).DateText(), "2024-03-01");
  for (const char* bad : {"", "29/02/2024", "2/29/2024 11:59:58 PM", "2023-02-29", "2024-00-10",
                          "2024-05-10T10:00:00", "2024-05-10 24:00:00", "20240510"})
    EXPECT_FALSE(LocalTime::ParseDate(bad)) << bad;
  EXPECT_EQ(LocalTime::FromCivil({1969, 12, 31, 23, 0, 0}).DateText(), "1969-12-31");
}

TEST(ClockTest, DifferencesSplitAsACalendarDoesWithTheSignOfTheWhole) {
  struct Case {
    int64_t seconds;
    int64_t days;
    int hours, minutes;
  };
  // The sign goes on each part: -(26 h + 1 min) is -1 day, -2 hours and -1 minute, not -2 days
  // plus 21:59. Left-over seconds are dropped, so 3 h 59 s gives 3 hours and 0 minutes.
  for (const Case& c : {Case{25 * 3600, 1, 1, 0}, Case{-30 * 60, 0, 0, -30},
                        Case{-(26 * 3600 + 60), -1, -2, -1}, Case{3 * 3600 + 59, 0, 3, 0}}) {
    const LocalTime from = LocalTime::FromCivil({2024, 5, 10, 18, 0, 0});
    const TimeDifference d = TimeDifference::Between(from, from.AddSeconds(c.seconds));
    EXPECT_EQ(d.days, c.days) << c.seconds;
    EXPECT_EQ(d.hours, c.hours) << c.seconds;
    EXPECT_EQ(d.minutes, c.minutes) << c.seconds;
  }
}

TEST(ClockTest, AFrozenClockStandsStill) {
  const LocalTime moment = LocalTime::FromCivil({2024, 5, 10, 8, 30, 0});
  Clock::Freeze(moment);
  EXPECT_EQ(Clock::Now(), moment);
  EXPECT_EQ(Clock::Today(), LocalTime::FromCivil({2024, 5, 10}));
  // Hands the shared clock back to real time for later tests.
  Clock::Freeze(std::nullopt);
  EXPECT_NE(Clock::Now(), moment);
}

}  // namespace
