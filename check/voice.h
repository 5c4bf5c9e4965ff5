// How the checking session speaks: its language's words, and numbers
// written as that language writes them.
#ifndef NINES_CHECK_VOICE_H_
#define NINES_CHECK_VOICE_H_

#include <string_view>

#include "po/catalog.h"
#include "session/check_lines.h"

namespace nines::check {

// How a language writes a number: the mark before its decimal places, the
// characters that may part its groups of three digits, and the words that
// may stand before a division's remainder, each a blank apart.
struct NumberFormat {
  std::string_view decimalMark = ".";
  std::string_view groupMarks = ",";
  std::string_view remainderMarks = "rem r R";

  bool operator==(const NumberFormat&) const = default;
};

// The little drawing of the four single digits a country's schools make of
// casting out nines: none, a grid (the operands above, the combined digit
// and the answer's below), an X (first operand on top, second below,
// combined left, answer right), or a cross (operands left and right,
// combined on top, answer below).
enum class Cross { none, grid, saltire, plus };

class Voice {
 public:
  explicit Voice(po::Language language = po::Language::english());

  const po::Language& language() const { return language_; }
  std::string_view operator()(const po::Message& message) const { return language_(message); }
  std::string_view operator()(const po::CountedMessage& message, unsigned long count) const {
    return language_(message, count);
  }

  const NumberFormat& numbers() const { return numbers_; }
  const session::CheckWords& checkWords() const { return checkWords_; }
  Cross cross() const { return cross_; }

 private:
  po::Language language_;
  NumberFormat numbers_;
  session::CheckWords checkWords_;
  Cross cross_;
};

}  // namespace nines::check

#endif  // NINES_CHECK_VOICE_H_
