// What the program takes the bytes it reads for: white space, blanks,
// digits and UTF-8 characters. Each rule is written here once.
#ifndef NINES_CONSOLE_CHARACTERS_H_
#define NINES_CONSOLE_CHARACTERS_H_

#include <cstddef>
#include <string_view>

namespace nines::console {

// The classic C locale's white space, which separates the dialogue's words:
// blank, tab, line end, vertical tab, form feed and carriage return.
constexpr bool isWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A blank within a line: a space or a tab.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// An ASCII decimal digit, whatever the locale.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A byte that continues a UTF-8 character (10xxxxxx) and so starts none.
constexpr bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 character that `lead` starts takes: 1 for ASCII,
// 2 for C2-DF, 3 for E0-EF, 4 for F0-F4; 0 for a byte that starts no
// character (a continuation byte, or C0, C1 and F5-FF, which only ever
// start overlong or out-of-range forms).
constexpr std::size_t sequenceLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80                  ? 1
         : byte >= 0xC2 && byte <= 0xDF ? 2
         : byte >= 0xE0 && byte <= 0xEF ? 3
         : byte >= 0xF0 && byte <= 0xF4 ? 4
                                        : 0;
}

// The length of the well-formed UTF-8 character that `rest` starts with, or
// 0: no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t characterLength(std::string_view rest);

// The number of characters in UTF-8 text: the bytes that continue none.
std::size_t countCharacters(std::string_view text);

// True when `line` is printable text: well-formed UTF-8 with no control
// character but the tab.
bool isPrintableText(std::string_view line);

}  // namespace nines::console

#endif  // NINES_CONSOLE_CHARACTERS_H_
