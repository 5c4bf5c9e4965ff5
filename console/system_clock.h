// The clock of the machine the program runs on.
#ifndef NINES_CONSOLE_SYSTEM_CLOCK_H_
#define NINES_CONSOLE_SYSTEM_CLOCK_H_

#include <ctime>

#include "console/clock.h"

namespace nines::console {

// The calendar time of the system, and its local form in the system's time
// zone.
class SystemClock final : public Clock {
 public:
  std::time_t now() const override;
  std::tm localTime(std::time_t seconds) const override;
};

}  // namespace nines::console

#endif  // NINES_CONSOLE_SYSTEM_CLOCK_H_
