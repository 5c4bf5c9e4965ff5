/*
 * Formats a time with strftime in a 64-byte buffer; text that would not fit comes back empty.
 */
#include "console/time_text.h"

#include <array>

namespace nines::console {

std::string formatTime(const std::tm& time, const char* pattern) {
  std::array<char, 64> text;
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &time)};
}

}  // namespace nines::console
