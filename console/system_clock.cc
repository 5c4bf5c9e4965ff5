/*
 * Reads the system clock with std::time and leaves the local form to the platform layer.
 */
#include "console/system_clock.h"

#include "console/platform.h"

namespace nines::console {

std::time_t SystemClock::now() const { return std::time(nullptr); }

std::tm SystemClock::localTime(std::time_t seconds) const { return platform::localTime(seconds); }

}  // namespace nines::console
