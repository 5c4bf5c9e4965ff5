// The clock a session reads: calendar time and its local form.
#ifndef NINES_CONSOLE_CLOCK_H_
#define NINES_CONSOLE_CLOCK_H_

#include <ctime>

namespace nines::console {

// Calendar time: seconds since the epoch and their local broken-down form.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t now() const = 0;
  virtual std::tm localTime(std::time_t seconds) const = 0;
};

}  // namespace nines::console

#endif  // NINES_CONSOLE_CLOCK_H_
