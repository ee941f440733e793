/*
 * Turns seconds of local civil time into calendar fields and text, and back. LocalTime keeps a
 * single count; Civil splits it into days and a rest within the day, and FromCivil puts them
 * together again. The date helpers at the top do the calendar sums for both. Clock is where the
 * system's time zone comes in: Now reads local fields through it, and ToEpochSeconds hands them
 * back to it.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kDay = 86400;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int y, int m, int d) {
  // Years run from March here, so a leap day comes last and shifts no later month: January and
  // February belong to the year before. 1970-01-01 becomes year 1969, day 306, and the final
  // subtraction brings it to 0.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first; this keeps yoe within
  // 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days gathered so far before dividing by 365. On the last day of an era,
  // 146096, it leaves 145999 and so year 399; dividing directly would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds down for negative values too: second -1 falls on day -1, which leaves Civil a rest of
// 86399, or 23:59:59 on 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A whole number of exactly `digits` digits at `text[at]`.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// `month` indexes the table, so it must be 1..12; ParseDate tests that before it calls.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

LocalTime LocalTime::FromCivil(const CivilTime& c) {
  return LocalTime(DaysFromCivil(c.year, c.month, c.day) * kDay + c.hour * 3600 + c.minute * 60 +
                   c.second);
}

CivilTime LocalTime::Civil() const {
  CivilTime c;
  const int64_t days = FloorDiv(seconds_, kDay);
  const int64_t rest = seconds_ - days * kDay;
  CivilFromDays(days, c.year, c.month, c.day);
  c.hour = static_cast<int>(rest / 3600);
  c.minute = static_cast<int>(rest / 60 % 60);
  c.second = static_cast<int>(rest % 60);
  return c;
}

LocalTime LocalTime::Date() const { return LocalTime(FloorDiv(seconds_, kDay) * kDay); }

std::string LocalTime::DateText() const {
  const CivilTime c = Civil();
  char text[16];
  // Years 0 to 9999 give exactly the ten characters that ParseDate reads back.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
  return text;
}

std::string LocalTime::Text() const {
  const CivilTime c = Civil();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return text;
}

std::optional<LocalTime> LocalTime::ParseDate(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  CivilTime c{.year = *year, .month = *month, .day = *day};
  if (text.size() > 10) {
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
               second = Digits(text, 17, 2);
    // The fields above may lie past the end of a short text; Digits then gives none, so the text
    // is refused here.
    if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' || !hour ||
        !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
      return std::nullopt;
    c.hour = *hour;
    c.minute = *minute;
    c.second = *second;
  }
  return FromCivil(c);
}

TimeDifference TimeDifference::Between(LocalTime from, LocalTime to) {
  // For example, -5400 seconds gives 0 days, -1 hour and -30 minutes.
  const int64_t total = to.seconds() - from.seconds();
  // Each part truncated toward zero, so every part carries the sign of the whole.
  return {.days = total / kDay,
          .hours = static_cast<int>(total / 3600 % 24),
          .minutes = static_cast<int>(total / 60 % 60),
          .seconds = static_cast<int>(total % 60)};
}

LocalTime Clock::Now() {
  if (frozen_) return *frozen_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime::FromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec});
}

int64_t Clock::ToEpochSeconds(LocalTime moment) {
  // The count knows no time zone, so it goes back to civil fields for mktime to place in the
  // system's zone.
  const CivilTime c = moment.Civil();
  std::tm local{};
  local.tm_year = c.year - 1900;
  local.tm_mon = c.month - 1;
  local.tm_mday = c.day;
  local.tm_hour = c.hour;
  local.tm_min = c.minute;
  local.tm_sec = c.second;
  local.tm_isdst = -1;  // the system knows whether daylight saving holds then
  return static_cast<int64_t>(std::mktime(&local));
}

}  // namespace engine
