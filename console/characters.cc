#include "console/characters.h"

#include <algorithm>

namespace nines::console {

std::size_t characterLength(std::string_view rest) {
  if (rest.empty()) return 0;
  const std::size_t length = sequenceLength(rest[0]);
  if (length <= 1) return length;
  if (rest.size() < length) return 0;
  const auto byte = [rest](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  // The second byte's range narrows for the leads that could go astray:
  // E0 and F0 would start overlong forms, ED surrogates, F4 code points
  // past U+10FFFF.
  const unsigned low = byte(0) == 0xE0 ? 0xA0 : byte(0) == 0xF0 ? 0x90 : 0x80;
  const unsigned high = byte(0) == 0xED ? 0x9F : byte(0) == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuationByte(rest[i])) return 0;
  }
  return length;
}

std::size_t countCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

bool isPrintableText(std::string_view line) {
  while (!line.empty()) {
    const auto c = static_cast<unsigned char>(line[0]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    const std::size_t length = characterLength(line);
    if (length == 0) return false;
    line.remove_prefix(length);
  }
  return true;
}

}  // namespace nines::console
