// Output assembled in memory and written with one insertion.
#ifndef NINES_ARITH_TEXT_H_
#define NINES_ARITH_TEXT_H_

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <ios>
#include <ostream>
#include <string_view>

namespace nines {

// A run of texts, characters and integers written to a stream with a single
// insertion. A value, its chain and a report are made of many small pieces,
// and each formatted insertion costs far more than the few bytes it adds.
// Integers are plain decimals, as a stream in the C locale writes them.
//
// The runs are short, so the text lives in the object: it holds kCapacity
// characters, twice the longest run the program makes (a paragraph of the
// help in another language with the answers file's name in it, some 250
// bytes; two closing rules of the answers file are 125 characters, a value
// at most 82). A run that outgrows it is a fault: it asserts, and where
// assertions are off the stream it is written to fails, so no output goes
// missing unnoticed.
class Text {
 public:
  static constexpr std::size_t kCapacity = 512;

  Text& operator<<(std::string_view piece) {
    assert(piece.size() <= kCapacity - size_ && "Text is full");
    const std::size_t kept = std::min(piece.size(), kCapacity - size_);
    std::copy_n(piece.data(), kept, chars_.data() + size_);
    size_ += kept;
    whole_ = whole_ && kept == piece.size();
    return *this;
  }
  Text& operator<<(char c) { return *this << std::string_view(&c, 1); }
  // Any integer but a character or a truth value.
  template <std::integral Integer>
    requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>)
  Text& operator<<(Integer n) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }

  Text& operator<<(const Text& other) { return *this << other.view(); }

  // Adds `pattern` with each "{0}", "{1}", ... replaced by that argument, as
  // << writes it: a whole sentence with its numbers and names in the places
  // its words give them.
  template <class... Args>
  Text& fill(std::string_view pattern, const Args&... args) {
    while (!pattern.empty()) {
      const std::size_t open = pattern.find('{');
      if (open == std::string_view::npos) return *this << pattern;
      const bool placeholder = open + 2 < pattern.size() && pattern[open + 2] == '}' &&
                               pattern[open + 1] >= '0' && pattern[open + 1] <= '9';
      if (!placeholder) {
        *this << pattern.substr(0, open + 1);
        pattern.remove_prefix(open + 1);
        continue;
      }
      *this << pattern.substr(0, open);
      const std::size_t index = static_cast<std::size_t>(pattern[open + 1] - '0');
      assert(index < sizeof...(Args) && "a placeholder without its argument");
      std::size_t at = 0;
      ((at++ == index ? (void)(*this << args) : (void)0), ...);
      pattern.remove_prefix(open + 3);
    }
    return *this;
  }

  std::string_view view() const { return {chars_.data(), size_}; }

  friend std::ostream& operator<<(std::ostream& out, const Text& text) {
    out.write(text.chars_.data(), static_cast<std::streamsize>(text.size_));
    if (!text.whole_) out.setstate(std::ios::badbit);
    return out;
  }

 private:
  std::array<char, kCapacity> chars_;
  std::size_t size_ = 0;
  bool whole_ = true;
};

}  // namespace nines

#endif  // NINES_ARITH_TEXT_H_
