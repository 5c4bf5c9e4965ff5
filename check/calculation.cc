#include "check/calculation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "console/characters.h"

namespace nines::check {
namespace {

using console::isBlank;
using console::isDigit;
using Kind = Expression::Kind;

constexpr std::string_view kTimes = "\u00d7";      // ×
constexpr std::string_view kDividedBy = "\u00f7";  // ÷

// Walks a line from the left. The first mistake is kept and ends the walk:
// each step after it does nothing.
class Parser {
 public:
  Parser(std::string_view line, const NumberFormat& format) : rest_(line), format_(format) {}

  Reading calculation() {
    Calculation c;
    sum(c.left, 0);
    skipBlanks();
    if (!refusal_ && rest_.empty()) return workingStart(c.left);
    if (!refusal_ && !rest_.starts_with('=')) {
      refuse(rest_.starts_with(')') ? Refusal::parentheses : Refusal::operation);
    }
    if (!refusal_ && c.left.rootNode().kind == Kind::number) refuse(Refusal::shape);
    expect("=");
    const bool division = !refusal_ && c.isDivision();
    c.answer = number(kAnswerDigits, division);
    if (division && remainderMark()) {
      c.remainder = number(kAnswerDigits, false);
      c.remainderTyped = true;
    }
    endOfLine();
    if (writeAs_) return WriteAs{*writeAs_};
    if (refusal_) return *refusal_;
    return c;
  }

  WorkingLine workingLine(bool division) {
    skipBlanks();
    if (take("=")) {
      WorkingAnswer a{wholeNumber(), DecimalInteger(0)};
      if (division && remainderMark()) {
        a.remainder = wholeNumber();
        a.remainderTyped = true;
      }
      endOfLine();
      if (refusal_) return *refusal_;
      return a;
    }
    const DecimalInteger value = numberAsWritten();
    endOfLine();
    if (writeAs_) return WriteAs{*writeAs_};
    if (refusal_) return refusal_ == Refusal::shape ? Refusal::notOneNumber : *refusal_;
    return WorkingNumber{value};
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

  bool atAny(std::initializer_list<std::string_view> marks) const {
    return std::any_of(marks.begin(), marks.end(),
                       [this](std::string_view mark) { return rest_.starts_with(mark); });
  }

  // "=", an operation or a parenthesis, which may touch a number's digits
  // but cannot stand for one.
  bool atMark() const {
    return atAny({"=", "+", "-", "*", "/", ":", kTimes, kDividedBy, "(", ")"});
  }

  void expect(std::string_view mark) {
    if (refusal_) return;
    skipBlanks();
    if (!take(mark)) refuse(rest_.starts_with(')') ? Refusal::parentheses : Refusal::shape);
  }

  void endOfLine() {
    if (refusal_) return;
    skipBlanks();
    if (rest_.starts_with(')')) refuse(Refusal::parentheses);
    if (!rest_.empty()) refuse(Refusal::shape);
  }

  // The longest of the language's remainder words that the rest starts
  // with, or none.
  std::string_view remainderWordAt() const {
    std::string_view longest;
    std::string_view words = format_.remainderMarks;
    while (!words.empty()) {
      const std::string_view word = words.substr(0, words.find(' '));
      words.remove_prefix(std::min(words.size(), word.size() + 1));
      if (!word.empty() && rest_.starts_with(word) && word.size() > longest.size()) longest = word;
    }
    return longest;
  }

  // Takes a remainder word ("r", "rem", "resto") after a quotient, if one
  // is there.
  bool remainderMark() {
    if (refusal_) return false;
    skipBlanks();
    const std::string_view word = remainderWordAt();
    return !word.empty() && take(word);
  }

  // The length of the mark that parts groups of digits the rest starts
  // with, or 0.
  std::size_t groupMarkAt() const {
    std::string_view marks = format_.groupMarks;
    while (!marks.empty()) {
      const std::size_t length = std::max<std::size_t>(1, console::characterLength(marks));
      if (rest_.starts_with(marks.substr(0, length))) return length;
      marks.remove_prefix(std::min(marks.size(), length));
    }
    return 0;
  }

  // A sum of terms, at `depth` parentheses; returns its node.
  std::size_t sum(Expression& e, int depth) {
    Expression::Node node = Expression::Node::of(Kind::sum, {product(e, depth, /*firstTerm=*/true)});
    for (;;) {
      if (refusal_) break;
      skipBlanks();
      const bool plus = take("+");
      if (!plus && !take("-")) break;
      node.parts.push_back(product(e, depth, /*firstTerm=*/false));
      node.subtracted.push_back(!plus);
    }
    if (node.parts.size() == 1) return node.parts.front();
    return e.add(std::move(node));
  }

  // A product of factors, or the one division A / B of a whole left side.
  std::size_t product(Expression& e, int depth, bool firstTerm) {
    Expression::Node node = Expression::Node::of(Kind::product, {factor(e, depth)});
    for (;;) {
      if (refusal_) break;
      skipBlanks();
      if (take("*") || take(kTimes)) {
        if (node.kind == Kind::quotient) refuse(Refusal::divisionInExpression);
        node.parts.push_back(factor(e, depth));
        node.subtracted.push_back(false);
        continue;
      }
      if (take("/") || take(":") || take(kDividedBy)) {
        const bool alone = depth == 0 && firstTerm && node.parts.size() == 1 &&
                           node.kind == Kind::product &&
                           e.node(node.parts.front()).kind == Kind::number &&
                           !e.node(node.parts.front()).parenthesized;
        if (!alone) refuse(Refusal::divisionInExpression);
        node.kind = Kind::quotient;
        node.parts.push_back(factor(e, depth));
        node.subtracted.push_back(false);
        const Expression::Node& divisor = e.node(node.parts.back());
        if (!refusal_ && (divisor.kind != Kind::number || divisor.parenthesized)) {
          refuse(Refusal::divisionInExpression);
        }
        if (!refusal_ && divisor.number.isZero()) {
          refuse(Refusal::divisionByZero);
        }
        continue;
      }
      if (node.kind == Kind::quotient && atAny({"+", "-"})) refuse(Refusal::divisionInExpression);
      break;
    }
    if (refusal_) return 0;
    if (node.parts.size() == 1) return node.parts.front();
    return e.add(std::move(node));
  }

  // A number, or a sum in parentheses.
  std::size_t factor(Expression& e, int depth) {
    if (refusal_) return 0;
    skipBlanks();
    if (take("(")) {
      const std::size_t inner = sum(e, depth + 1);
      if (refusal_) return 0;
      skipBlanks();
      if (!take(")")) refuse(rest_.empty() || rest_.starts_with('=') ? Refusal::parentheses
                                                                     : Refusal::operation);
      if (refusal_) return 0;
      e.parenthesize(inner);
      return inner;
    }
    if (rest_.starts_with(')')) {
      refuse(Refusal::shape);
      return 0;
    }
    const Decimal n = number(kOperandDigits, false);
    if (refusal_) return 0;
    return e.add(Expression::Node::of(n));
  }

  // What may touch a number's last digit: a blank, "=", an operation or a
  // parenthesis, the end, or where a remainder may follow, a remainder word.
  void checkAfterNumber(bool remainderMayFollow) {
    if (rest_.empty()) return;
    const char next = rest_.front();
    const bool remainder = remainderMayFollow && !remainderWordAt().empty();
    if (rest_.starts_with(format_.decimalMark)) {
      refuse(Refusal::secondPoint);
    } else if (groupMarkAt() > 0 && !isBlank(next)) {
      refuse(Refusal::grouping);
    } else if (next == '.' || next == ',') {
      // The marks of another language's numbers.
      refuse(Refusal::grouping);
    } else if (next == '\'' || next == '_') {
      refuse(Refusal::markInNumber);
    } else if (isBlank(next) || groupMarkAt() > 0) {
      const std::size_t after = rest_.find_first_not_of(" \t");
      if (after != std::string_view::npos && (isDigit(rest_[after]) || rest_[after] == '.')) {
        refuse(groupMarkAt() > 0 ? Refusal::grouping : Refusal::markInNumber);
      }
    } else if (!atMark() && !remainder) {
      refuse(Refusal::notADigit);
    }
  }

  // Digits with the language's marks between groups of three, as in
  // 1,234,567; returns the digits alone (in `digits`, which has room for
  // the longest line).
  std::string_view groupedDigits(std::array<char, 4 * kLineCharacters>& digits,
                                 std::size_t& count) {
    std::size_t group = 0;
    bool grouped = false;
    bool firstGroup = true;
    while (!rest_.empty()) {
      const char c = rest_.front();
      if (isDigit(c)) {
        if (count < digits.size()) digits[count] = c;
        ++count;
        ++group;
        rest_.remove_prefix(1);
      } else if (const std::size_t mark = groupMarkAt();
                 mark > 0 && rest_.size() > mark && isDigit(rest_[mark]) && count > 0) {
        if ((firstGroup && group > 3) || (!firstGroup && group != 3)) refuse(Refusal::grouping);
        grouped = true;
        firstGroup = false;
        group = 0;
        rest_.remove_prefix(mark);
      } else {
        break;
      }
    }
    if (grouped && group != 3) refuse(Refusal::grouping);
    return {digits.data(), std::min(count, digits.size())};
  }

  // An optional sign (blanks may follow it), digits and a point as
  // readCalculation says, at most `maxDigits` digits in all.
  Decimal number(std::size_t maxDigits, bool remainderMayFollow) {
    if (refusal_) return {};
    skipBlanks();
    const std::string_view typed = rest_;
    const Decimal n = numberOwnWay(maxDigits, remainderMayFollow);
    // A number refused as written in another language's way, with a point
    // for its decimal mark or commas between its groups, is told how this
    // one writes it.
    const bool theOtherWay = refusal_ == Refusal::grouping || refusal_ == Refusal::secondPoint ||
                             refusal_ == Refusal::markInNumber || refusal_ == Refusal::notADigit;
    if (theOtherWay && !writeAs_ && format_ != NumberFormat{}) {
      Parser english(typed, NumberFormat{});
      const Decimal asEnglish = english.number(maxDigits, remainderMayFollow);
      if (!english.refusal_) writeAs_ = asEnglish;
    }
    return n;
  }

  Decimal numberOwnWay(std::size_t maxDigits, bool remainderMayFollow) {
    char sign = '+';
    if (!rest_.empty() && (rest_.front() == '+' || rest_.front() == '-')) {
      sign = rest_.front();
      rest_.remove_prefix(1);
      skipBlanks();
    }
    if (rest_.empty() || atMark()) {
      refuse(Refusal::shape);
      return {};
    }
    std::array<char, 4 * kLineCharacters> digits;
    std::size_t count = 0;
    groupedDigits(digits, count);
    std::size_t places = 0;
    if (!refusal_ && !rest_.empty() && rest_.starts_with(format_.decimalMark)) {
      rest_.remove_prefix(format_.decimalMark.size());
      while (!rest_.empty() && isDigit(rest_.front())) {
        if (count < digits.size()) digits[count] = rest_.front();
        ++count;
        ++places;
        rest_.remove_prefix(1);
      }
    }
    if (refusal_) return {};
    if (count == 0) {
      refuse(Refusal::notADigit);
      return {};
    }
    checkAfterNumber(remainderMayFollow);
    if (count > maxDigits) refuse(Refusal::tooManyDigits);
    if (refusal_) return {};
    return {fromDigits({digits.data(), count}, sign == '-'), static_cast<int>(places)};
  }

  // A whole number: an answer of a piece of working.
  DecimalInteger wholeNumber() {
    const std::string_view before = rest_;
    const Decimal n = number(kAnswerDigits, true);
    // Not even a bare point: after digits a line of working's dots stand
    // for zeros, so "59196." could be either number.
    const std::string_view typed = before.substr(0, before.size() - rest_.size());
    if (typed.find(format_.decimalMark) != std::string_view::npos) {
      refuse(Refusal::pointInWorking);
    }
    return n.units;
  }

  // A number of a line of working, its sign aside; dots and dashes after
  // its digits stand for zeros.
  DecimalInteger numberAsWritten() {
    if (!rest_.empty() && (rest_.front() == '+' || rest_.front() == '-')) {
      rest_.remove_prefix(1);
      skipBlanks();
    }
    std::array<char, 4 * kLineCharacters> digits;
    std::size_t count = 0;
    groupedDigits(digits, count);
    if (refusal_) return DecimalInteger(0);
    if (count == 0) {
      refuse(rest_.empty() ? Refusal::shape : Refusal::notOneNumber);
      return DecimalInteger(0);
    }
    if (rest_.starts_with(format_.decimalMark) && rest_.size() > format_.decimalMark.size() &&
        isDigit(rest_[format_.decimalMark.size()])) {
      refuse(Refusal::pointInWorking);
      return DecimalInteger(0);
    }
    while (!rest_.empty() && (rest_.front() == '.' || rest_.front() == '-')) {
      if (count < digits.size()) digits[count] = '0';
      ++count;
      rest_.remove_prefix(1);
    }
    if (!rest_.empty() && !isBlank(rest_.front())) refuse(Refusal::notOneNumber);
    if (count > kAnswerDigits) refuse(Refusal::tooManyDigits);
    if (refusal_) return DecimalInteger(0);
    return fromDigits({digits.data(), count}, false);
  }

  // Two whole numbers multiplied or divided, with no answer, start a piece
  // of working; any other left side wants its answer.
  Reading workingStart(const Expression& left) {
    const std::optional<Operation> operation = Calculation{left, {}, {}, false}.operation();
    if (!operation || *operation == Operation::add || *operation == Operation::subtract) {
      return Refusal::shape;
    }
    const std::vector<Decimal> numbers = left.numbers();
    if (numbers[0].places > 0 || numbers[1].places > 0) return Refusal::pointInWorking;
    return WorkingStart{numbers[0].units, *operation, numbers[1].units};
  }

  std::string_view rest_;
  NumberFormat format_;
  std::optional<Refusal> refusal_;
  // The number the line has written in another language's way, as it
  // should be written: the line is refused with it.
  std::optional<Decimal> writeAs_;
};

}  // namespace

std::optional<Operation> Calculation::operation() const {
  if (!left.isSingleOperation()) return std::nullopt;
  const Expression::Node& top = left.rootNode();
  switch (top.kind) {
    case Kind::sum: return top.subtracted[1] ? Operation::subtract : Operation::add;
    case Kind::product: return Operation::multiply;
    case Kind::quotient: return Operation::divide;
    case Kind::number: break;
  }
  return std::nullopt;
}

namespace {

// What every line is checked for before it is read: its length, that it
// is text, that it holds more than blanks, and whether it is "x". Returns
// the line without the blanks around it (and a CR that ends it), or what
// it is instead.
std::variant<std::string_view, Finish, Refusal> trimmedLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (console::countCharacters(line) > kLineCharacters) return Refusal::tooLong;
  if (!console::isPrintableText(line)) return Refusal::notText;
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return Refusal::blank;
  const std::string_view trimmed = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
  if (trimmed == "x") return Finish{};
  return trimmed;
}

// The reading of a line that is not to be read further: "x" or a refusal.
template <class Result>
Result stopped(const std::variant<std::string_view, Finish, Refusal>& line) {
  if (std::holds_alternative<Finish>(line)) return Finish{};
  return std::get<Refusal>(line);
}

}  // namespace

Reading readCalculation(std::string_view line, const NumberFormat& format) {
  const auto trimmed = trimmedLine(line);
  if (const std::string_view* text = std::get_if<std::string_view>(&trimmed)) {
    return Parser(*text, format).calculation();
  }
  return stopped<Reading>(trimmed);
}

WorkingLine readWorkingLine(std::string_view line, bool division, const NumberFormat& format) {
  const auto trimmed = trimmedLine(line);
  if (const std::string_view* text = std::get_if<std::string_view>(&trimmed)) {
    return Parser(*text, format).workingLine(division);
  }
  return stopped<WorkingLine>(trimmed);
}

}  // namespace nines::check
