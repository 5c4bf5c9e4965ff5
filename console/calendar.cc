/*
 * Turns seconds since the epoch into std::tm fields with std::chrono's calendar types alone: the
 * offset is added first, then the time splits into its day and the time within that day.
 */
#include "console/calendar.h"

#include <chrono>

namespace nines::console {

std::tm brokenDownTime(std::time_t seconds, int utcOffsetMinutes) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds(seconds) + minutes(utcOffsetMinutes)};
  // floor rounds down, so a second before the epoch falls on the previous day rather than the
  // epoch's.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss<std::chrono::seconds> clock(time - day);
  std::tm t{};
  t.tm_year = static_cast<int>(date.year()) - 1900;
  t.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  t.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  t.tm_hour = static_cast<int>(clock.hours().count());
  t.tm_min = static_cast<int>(clock.minutes().count());
  t.tm_sec = static_cast<int>(clock.seconds().count());
  t.tm_wday = static_cast<int>(weekday(day).c_encoding());
  t.tm_yday = static_cast<int>((day - sys_days(date.year() / January / 1)).count());
  return t;
}

}  // namespace nines::console
