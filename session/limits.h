// The limits of what the program reads, each stated once. A text that tells
// a user a limit is built from these, or checked against them where it is
// written (namesNumber).
#ifndef NINES_SESSION_LIMITS_H_
#define NINES_SESSION_LIMITS_H_

#include <cstddef>
#include <string_view>

namespace nines::session {

// An operand, in the dialogue and in a checking session: an optional sign
// and at most this many digits.
inline constexpr std::size_t kOperandDigits = 38;
// An operand text: the digits and a sign.
inline constexpr std::size_t kOperandChars = kOperandDigits + 1;
// A name is kept to this many bytes.
inline constexpr std::size_t kNameBytes = 31;
// A line of a checking session, in characters.
inline constexpr std::size_t kLineCharacters = 200;
// A piece of working in a checking session, in lines before its answer.
inline constexpr std::size_t kWorkingLines = 100;
// An answer in a checking session: room for a product of two operands, and
// to be wrong.
inline constexpr std::size_t kAnswerDigits = 77;

// Whether `text` writes `number` in decimal, not as part of a longer number.
constexpr bool namesNumber(std::string_view text, std::size_t number) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t start = 0; start < text.size(); ++start) {
    if (!isDigit(text[start]) || (start > 0 && isDigit(text[start - 1]))) continue;
    std::size_t value = 0;
    std::size_t end = start;
    for (; end < text.size() && isDigit(text[end]); ++end) {
      value = value * 10 + static_cast<std::size_t>(text[end] - '0');
    }
    if (value == number) return true;
  }
  return false;
}

}  // namespace nines::session

#endif  // NINES_SESSION_LIMITS_H_
