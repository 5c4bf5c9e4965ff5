#include "check/calculation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "console/characters.h"

namespace nines::check {
namespace {

constexpr std::string_view kTimes = "\u00d7";      // ×
constexpr std::string_view kDividedBy = "\u00f7";  // ÷

using console::isBlank;
using console::isDigit;

// What people put between groups of digits.
bool isGroupingMark(char c) { return c == ',' || c == '.' || c == '\'' || c == '_'; }

// Walks a line from the left. The first mistake is kept and ends the walk:
// each step after it does nothing.
class Parser {
 public:
  explicit Parser(std::string_view line) : rest_(line) {}

  Reading read() {
    const DecimalInteger a = number(kOperandDigits, /*remainderMayFollow=*/false);
    const Operation operation = readOperation();
    const DecimalInteger b = number(kOperandDigits, /*remainderMayFollow=*/false);
    const bool division = operation == Operation::divide;
    if (division && b.isZero()) refuse(Refusal::divisionByZero);
    expect('=');
    const DecimalInteger answer = number(kAnswerDigits, division);
    DecimalInteger remainder(0);
    if (division && remainderMark()) remainder = number(kAnswerDigits, false);
    skipBlanks();
    if (!rest_.empty()) refuse(Refusal::shape);
    if (refusal_) return *refusal_;
    return Calculation{a, operation, b, answer, remainder};
  }

 private:
  void refuse(Refusal refusal) {
    if (!refusal_) refusal_ = refusal;
  }

  void skipBlanks() {
    while (!rest_.empty() && isBlank(rest_.front())) rest_.remove_prefix(1);
  }

  bool take(std::string_view piece) {
    if (!rest_.starts_with(piece)) return false;
    rest_.remove_prefix(piece.size());
    return true;
  }

  // Whether the rest starts with "=" or an operation, which may touch a
  // number's digits but cannot stand for one.
  bool atOperationOrEquals() const {
    constexpr std::array<std::string_view, 8> kMarks = {"=", "+", "-", "*",
                                                        "/", ":", kTimes, kDividedBy};
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [this](std::string_view mark) { return rest_.starts_with(mark); });
  }

  // An optional sign (blanks may follow it) and at most `maxDigits` digits.
  // What touches the digits must be a blank, "=" or an operation, or, where
  // a remainder may follow, "r" or "R"; and blanks must not be followed by
  // more digits.
  DecimalInteger number(std::size_t maxDigits, bool remainderMayFollow) {
    if (refusal_) return DecimalInteger(0);
    skipBlanks();
    char sign = '+';
    if (!rest_.empty() && (rest_.front() == '+' || rest_.front() == '-')) {
      sign = rest_.front();
      rest_.remove_prefix(1);
      skipBlanks();
    }
    if (rest_.empty() || atOperationOrEquals()) {
      refuse(Refusal::shape);
      return DecimalInteger(0);
    }
    const std::size_t count = static_cast<std::size_t>(
        std::find_if_not(rest_.begin(), rest_.end(), isDigit) - rest_.begin());
    if (count == 0) {
      refuse(Refusal::notADigit);
      return DecimalInteger(0);
    }
    const std::string_view digits = rest_.substr(0, count);
    rest_.remove_prefix(count);
    if (!rest_.empty()) {
      const char next = rest_.front();
      const bool remainderMark = remainderMayFollow && (next == 'r' || next == 'R');
      if (isGroupingMark(next)) {
        refuse(Refusal::grouping);
      } else if (!isBlank(next) && !atOperationOrEquals() && !remainderMark) {
        refuse(Refusal::notADigit);
      } else if (isBlank(next)) {
        const std::size_t after = rest_.find_first_not_of(" \t");
        if (after != std::string_view::npos && isDigit(rest_[after])) refuse(Refusal::grouping);
      }
    }
    if (count > maxDigits) refuse(Refusal::tooManyDigits);
    if (refusal_) return DecimalInteger(0);

    // The value type reads a sign and digits from a terminated text.
    std::array<char, kAnswerDigits + 2> text{};
    text[0] = sign;
    std::copy(digits.begin(), digits.end(), text.begin() + 1);
    return DecimalInteger(text.data());
  }

  Operation readOperation() {
    if (refusal_) return Operation::add;
    skipBlanks();
    if (take("+")) return Operation::add;
    if (take("-")) return Operation::subtract;
    if (take("*") || take(kTimes)) return Operation::multiply;
    if (take("/") || take(":") || take(kDividedBy)) return Operation::divide;
    refuse(rest_.empty() || rest_.starts_with('=') ? Refusal::shape : Refusal::operation);
    return Operation::add;
  }

  void expect(char mark) {
    if (refusal_) return;
    skipBlanks();
    if (!take(std::string_view(&mark, 1))) refuse(Refusal::shape);
  }

  // Takes "rem", "r" or "R" after a quotient, if one is there.
  bool remainderMark() {
    if (refusal_) return false;
    skipBlanks();
    return take("rem") || take("r") || take("R");
  }

  std::string_view rest_;
  std::optional<Refusal> refusal_;
};

}  // namespace

Reading readCalculation(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (console::countCharacters(line) > kLineCharacters) return Refusal::tooLong;
  if (!console::isPrintableText(line)) return Refusal::notText;
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return Refusal::blank;
  const std::string_view trimmed = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
  if (trimmed == "x") return Finish{};
  return Parser(trimmed).read();
}

}  // namespace nines::check
