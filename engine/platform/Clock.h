// The player's local clock and calendar, to the second: what the clock on their wall shows.
// A LocalTime is a count of seconds of local civil time since 1970-01-01 00:00, so adding hours
// and taking differences is plain arithmetic, as a calendar does it (a daylight-saving change
// is not a step in it). Dates are written in one form whatever the locale ("2024-05-31"), so a
// saved date reads back after the player changes their language or region.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
  int year = 1970, month = 1, day = 1;  // month and day from 1
  int hour = 0, minute = 0, second = 0;
};

class LocalTime {
 public:
  constexpr LocalTime() = default;
  static LocalTime FromCivil(const CivilTime& civil);
  static constexpr LocalTime FromSeconds(int64_t seconds) { return LocalTime(seconds); }

  CivilTime Civil() const;
  int64_t seconds() const { return seconds_; }
  int hour() const { return Civil().hour; }
  int minute() const { return Civil().minute; }
  int second() const { return Civil().second; }
  // Midnight of this day.
  LocalTime Date() const;
  LocalTime AddSeconds(int64_t s) const { return LocalTime(seconds_ + s); }
  LocalTime AddHours(int64_t h) const { return AddSeconds(h * 3600); }
  // "2024-05-31", the invariant form of the day.
  std::string DateText() const;
  // "2024-05-31 19:07:00", as logs and desktop timers write a moment.
  std::string Text() const;
  // Reads a DateText (also with a time after it, as Text writes); none for anything else.
  static std::optional<LocalTime> ParseDate(std::string_view text);

  auto operator<=>(const LocalTime&) const = default;

 private:
  constexpr explicit LocalTime(int64_t seconds) : seconds_(seconds) {}
  int64_t seconds_ = 0;
};

// A span between two LocalTimes split as a calendar does: whole days, then the hours, minutes
// and seconds left, each with the sign of the whole (-30 minutes is 0 days, 0 hours, -30
// minutes; 25 hours is 1 day and 1 hour).
struct TimeDifference {
  int64_t days = 0;
  int hours = 0, minutes = 0, seconds = 0;
  static TimeDifference Between(LocalTime from, LocalTime to);
};

class Clock {
 public:
  // Now, on the player's clock; the frozen moment while one is set.
  static LocalTime Now();
  static LocalTime Today() { return Now().Date(); }
  // Stops the clock at `moment` (none lets it run again), for tests and scripted runs.
  static void Freeze(std::optional<LocalTime> moment) { frozen_ = moment; }
  // The seconds since the epoch at which the local `moment` happens (the system's time zone).
  static int64_t ToEpochSeconds(LocalTime moment);

 private:
  static inline std::optional<LocalTime> frozen_;
};

}  // namespace engine
