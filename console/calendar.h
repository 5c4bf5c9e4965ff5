// The calendar, in standard C++ alone: the broken-down form of a time in a
// zone given by its offset from UTC.
#ifndef NINES_CONSOLE_CALENDAR_H_
#define NINES_CONSOLE_CALENDAR_H_

#include <ctime>

namespace nines::console {

// The broken-down form of `seconds` since the epoch where local time runs
// `utcOffsetMinutes` ahead of UTC (60 in Central Europe in winter, -300 in
// New York), every field of std::tm from tm_sec to tm_yday set and
// tm_isdst 0.
std::tm brokenDownTime(std::time_t seconds, int utcOffsetMinutes);

}  // namespace nines::console

#endif  // NINES_CONSOLE_CALENDAR_H_
