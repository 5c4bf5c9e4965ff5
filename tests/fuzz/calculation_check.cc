#include "tests/fuzz/checks.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "arith/decimal_integer.h"
#include "check/calculation.h"
#include "check/check_session.h"
#include "check/judgement.h"
#include "check/working.h"
#include "tests/fuzz/occurrences.h"

namespace nines::fuzz {
namespace {

using check::Calculation;
using check::Operation;
using check::Reading;
using check::Refusal;
using check::WorkingLine;

// The lines the reader takes, written out once more as patterns. A number
// is a sign and its digits, with commas between groups of three if wanted
// and a point with more digits if wanted: two groups each.
const std::string kBlanks = "[ \t]*";
const std::string kDigits = "(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)";
const std::string kNumber = "([+-]?)" + kBlanks + "(" + kDigits + "(?:\\.[0-9]*)?|\\.[0-9]+)";
const std::string kWhole = "([+-]?)" + kBlanks + "(" + kDigits + ")";
const std::string kOperation = kBlanks + "(\\+|-|\\*|\u00d7|/|:|\u00f7)" + kBlanks;
const std::string kRemainderMark = kBlanks + "(?:rem|r|R)" + kBlanks;
// A single operation, A op B = C or A / B = Q r R: groups 1 to 9.
const std::regex kCalculation(kBlanks + kNumber + kOperation + kNumber + kBlanks + "=" + kBlanks +
                              kNumber + "(?:" + kRemainderMark + kNumber + ")?" + kBlanks);
// A op B with no answer: groups 1 to 5.
const std::regex kLeftAlone(kBlanks + kNumber + kOperation + kNumber + kBlanks);
// A line of working: its digits (group 1) and dots or dashes for zeros
// (group 2), or = and the answer, with a division's remainder (groups 1 to 4).
const std::regex kWorkingNumber(kBlanks + "[+-]?" + kBlanks + "(" + kDigits + ")([.-]*)" + kBlanks);
const std::regex kWorkingAnswer(kBlanks + "=" + kBlanks + kWhole + "(?:" + kRemainderMark + kWhole +
                                ")?" + kBlanks);

const std::string kTooLarge = "Too large to check exactly: over 77 digits.\n";
const std::string kWorkingRight = "Your working is right.\n";
const std::string kWorkingWrong = "Your working goes wrong at line ";

// A number as typed: the sign and digits, and how many of them follow the
// point.
struct Typed {
  std::string digits;
  int places = 0;

  std::size_t count() const { return digits.size() - 1; }
  DecimalInteger units() const { return DecimalInteger(digits.c_str()); }
};

Typed typedAt(const std::smatch& match, std::size_t sign) {
  Typed n{match.str(sign).empty() ? "+" : match.str(sign)};
  bool point = false;
  for (const char c : match.str(sign + 1)) {
    if (c == '.') point = true;
    if (c >= '0' && c <= '9') n.digits += c;
    if (c >= '0' && c <= '9' && point) ++n.places;
  }
  return n;
}

bool same(const check::Decimal& read, const Typed& typed) {
  return read.units == typed.units() && read.places == typed.places;
}

Operation operationOf(const std::string& mark) {
  if (mark == "+") return Operation::add;
  if (mark == "-") return Operation::subtract;
  if (mark == "*" || mark == "\u00d7") return Operation::multiply;
  return Operation::divide;
}

template <typename Read>
std::optional<Refusal> refusalOf(const Read& reading) {
  if (const Refusal* const refusal = std::get_if<Refusal>(&reading)) return *refusal;
  return std::nullopt;
}

unsigned byteOf(char c) { return static_cast<unsigned char>(c); }

// What comes before any pattern, alike for both readers: a line too long,
// one with control characters, a blank one and "x". "" when the reading
// agrees; otherwise what is wrong, and `decided` says whether those settle
// the reading.
std::string checkRefusalsFirst(const std::string& line, std::optional<Refusal> refusal,
                               bool finish, bool& decided) {
  decided = true;
  const bool tooLong = std::count_if(line.begin(), line.end(), [](char c) {
                         return (byteOf(c) & 0xC0) != 0x80;
                       }) > static_cast<std::ptrdiff_t>(check::kLineCharacters);
  if (tooLong) return refusal == Refusal::tooLong ? "" : "a line too long is not refused as such";
  const bool control = std::any_of(line.begin(), line.end(), [](char c) {
    return (byteOf(c) < 0x20 && c != '\t') || byteOf(c) == 0x7F;
  });
  if (control && refusal != Refusal::notText) return "a control character is let by";
  if (refusal == Refusal::notText) {
    const bool beyondAscii =
        std::any_of(line.begin(), line.end(), [](char c) { return byteOf(c) >= 0x80; });
    return control || beyondAscii ? "" : "ASCII text refused as not text";
  }
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return refusal == Refusal::blank ? "" : "a blank line is not refused as blank";
  }
  const bool x = line.substr(first, line.find_last_not_of(" \t") + 1 - first) == "x";
  if (x != finish) return "x misread";
  decided = x;
  return "";
}

// Whether any of `numbers` has more digits than the most given beside it.
bool tooManyDigits(std::initializer_list<std::pair<const Typed*, std::size_t>> numbers) {
  return std::any_of(numbers.begin(), numbers.end(), [](const auto& n) {
    return n.first != nullptr && n.first->count() > n.second;
  });
}

// "" when a line read as a calculation, or as the start of working, is what
// the patterns say: a single operation, or A op B alone, read as typed or
// refused for its first mistake; a line matching neither read as neither.
std::string checkCalculationLine(const std::string& line, const Reading& reading) {
  const std::optional<Refusal> refusal = refusalOf(reading);
  const Calculation* const calculation = std::get_if<Calculation>(&reading);
  const check::WorkingStart* const start = std::get_if<check::WorkingStart>(&reading);
  std::smatch match;
  const bool alone = std::regex_match(line, match, kLeftAlone);
  if (!alone && !std::regex_match(line, match, kCalculation)) {
    if (start != nullptr) return "working started by a line that is not A op B";
    if (calculation != nullptr && calculation->operation()) {
      return "a single operation read from a line that is none";
    }
    return "";
  }
  const Operation operation = operationOf(match.str(3));
  const Typed a = typedAt(match, 1);
  const Typed b = typedAt(match, 4);
  const std::optional<Typed> answer = alone ? std::nullopt : std::optional(typedAt(match, 6));
  const std::optional<Typed> remainder =
      alone || !match[9].matched ? std::nullopt : std::optional(typedAt(match, 8));
  const auto refusedFor = [&](Refusal kind) {
    return refusal == kind ? ""
                           : "not refused for its first mistake, refusal " +
                                 std::to_string(static_cast<int>(kind));
  };
  if (tooManyDigits({{&a, check::kOperandDigits}, {&b, check::kOperandDigits}})) {
    return refusedFor(Refusal::tooManyDigits);
  }
  if (operation == Operation::divide && b.units().isZero()) {
    return refusedFor(Refusal::divisionByZero);
  }
  if (alone) {
    if (operation == Operation::add || operation == Operation::subtract) {
      return refusedFor(Refusal::shape);
    }
    if (a.places > 0 || b.places > 0) return refusedFor(Refusal::pointInWorking);
    return start != nullptr && start->operation == operation && start->a == a.units() &&
                   start->b == b.units()
               ? ""
               : "A op B misread";
  }
  if (remainder && operation != Operation::divide) {
    return calculation == nullptr ? "" : "a remainder read after no division";
  }
  if (tooManyDigits({{&*answer, check::kAnswerDigits},
                     {remainder ? &*remainder : nullptr, check::kAnswerDigits}})) {
    return refusedFor(Refusal::tooManyDigits);
  }
  if (calculation == nullptr) return "a calculation refused";
  const std::vector<check::Decimal> numbers = calculation->left.numbers();
  if (calculation->operation() != operation || !same(numbers[0], a) || !same(numbers[1], b) ||
      !same(calculation->answer, *answer) || calculation->remainderTyped != remainder.has_value() ||
      (remainder && !same(calculation->remainder, *remainder))) {
    return "a number or the operation misread";
  }
  return "";
}

// "" when a line of working is read as the patterns say: a number, its
// dots and dashes as zeros, or = and the answer; anything else refused.
std::string checkWorkingLine(const std::string& line, const WorkingLine& reading, bool division) {
  std::smatch match;
  if (std::regex_match(line, match, kWorkingNumber)) {
    Typed n{"+"};
    for (const char c : match.str(1)) {
      if (c != ',') n.digits += c;
    }
    n.digits.append(match.str(2).size(), '0');
    if (n.count() > check::kAnswerDigits) {
      return refusalOf(reading) == Refusal::tooManyDigits ? "" : "a line too long let by";
    }
    const auto* const number = std::get_if<check::WorkingNumber>(&reading);
    return number != nullptr && number->value == n.units() ? "" : "a line of working misread";
  }
  if (std::regex_match(line, match, kWorkingAnswer) && (division || !match[4].matched)) {
    const Typed answer = typedAt(match, 1);
    const std::optional<Typed> remainder =
        match[4].matched ? std::optional(typedAt(match, 3)) : std::nullopt;
    if (answer.count() > check::kAnswerDigits ||
        (remainder && remainder->count() > check::kAnswerDigits)) {
      return refusalOf(reading) == Refusal::tooManyDigits ? "" : "an answer too long let by";
    }
    const auto* const read = std::get_if<check::WorkingAnswer>(&reading);
    return read != nullptr && read->answer == answer.units() &&
                   read->remainderTyped == remainder.has_value() &&
                   (!remainder || read->remainder == remainder->units())
               ? ""
               : "the answer of working misread";
  }
  return refusalOf(reading) ? "" : "a mistyped line of working let by";
}

bool oneLine(std::string_view said) { return !said.empty() && said.find('\n') == said.size() - 1; }

// "" when what the session said to a calculation is a judgement with each
// verdict once, and to a piece of working's answer that and one verdict
// on the working, naming a line of it or the answer's.
std::string checkJudgement(std::string_view said, std::optional<std::size_t> workingLines) {
  if (occurrences(said, "\nCasting out nines finds ") != 1 ||
      occurrences(said, "\nCasting out elevens finds ") > 1 ||
      occurrences(said, "\nYour answer is right.\n") +
              occurrences(said, "\nYour answer is wrong: the answer is ") !=
          1) {
    return "verdicts missing or repeated: " + std::string(said);
  }
  if (!workingLines) return "";
  const std::size_t wrong = said.find(kWorkingWrong);
  if (occurrences(said, kWorkingRight) + occurrences(said, kWorkingWrong) != 1 ||
      std::min(said.find(kWorkingRight), wrong) < said.find("\nCasting out nines finds ")) {
    return "no one verdict on the working after the answer's: " + std::string(said);
  }
  if (wrong != std::string_view::npos) {
    const std::size_t line = std::strtoul(said.data() + wrong + kWorkingWrong.size(), nullptr, 10);
    if (line < 1 || line > *workingLines + 1) return "working goes wrong at a line not typed";
  }
  return "";
}

// The session's state between lines: whether a piece of working is open,
// and how many of its lines have been added.
struct Session {
  std::optional<bool> division;
  std::size_t lines = 0;

  std::string prompt() const {
    return division ? "\nline " + std::to_string(lines + 1) + "> " : "\n> ";
  }
};

// What the session is to say to a line: nothing (to a line of working), one
// line (a refusal, or the end of working too long), that a value is too
// large, a judgement, the start of working or its judgement; or it is over.
enum class Said { finish, nothing, oneLine, tooLarge, judgement, working, workingJudgement };

// Reads `typed` as `session` would, checks the reading against the
// patterns (a fault goes in `failure`), and moves the session on.
Said read(const std::string& typed, Session& session, std::string& failure) {
  const std::string line = typed.substr(0, typed.size() - (typed.ends_with('\r') ? 1 : 0));
  bool decided = false;
  if (session.division) {
    const WorkingLine reading = check::readWorkingLine(typed, *session.division);
    const bool finish = std::holds_alternative<check::Finish>(reading);
    failure = checkRefusalsFirst(line, refusalOf(reading), finish, decided);
    if (failure.empty() && !decided) failure = checkWorkingLine(line, reading, *session.division);
    if (finish) return Said::finish;
    if (std::holds_alternative<check::WorkingAnswer>(reading)) {
      session = {};
      return Said::workingJudgement;
    }
    if (!std::holds_alternative<check::WorkingNumber>(reading)) return Said::oneLine;
    if (session.lines < check::kWorkingLines) {
      ++session.lines;
      return Said::nothing;
    }
    session = {};  // it ends there
    return Said::oneLine;
  }
  const Reading reading = check::readCalculation(typed);
  const bool finish = std::holds_alternative<check::Finish>(reading);
  failure = checkRefusalsFirst(line, refusalOf(reading), finish, decided);
  if (failure.empty() && !decided) failure = checkCalculationLine(line, reading);
  if (finish) return Said::finish;
  if (const auto* const start = std::get_if<check::WorkingStart>(&reading)) {
    session.division = start->operation == Operation::divide;
    return Said::working;
  }
  const Calculation* const calculation = std::get_if<Calculation>(&reading);
  if (calculation == nullptr) return Said::oneLine;
  return check::judge(*calculation) ? Said::judgement : Said::tooLarge;
}

// "" when `told` is what the session is to say; `lines` is how many lines
// of working came before.
std::string checkTold(Said said, std::string_view told, const Session& session, std::size_t lines) {
  switch (said) {
    case Said::nothing: return told.empty() ? "" : "a line of working answered";
    case Said::oneLine: return oneLine(told) ? "" : "not one line";
    case Said::tooLarge: return told == kTooLarge ? "" : "not refused as too large";
    case Said::judgement: return checkJudgement(told, std::nullopt);
    case Said::working:
      return told.starts_with(*session.division ? "Long division of " : "Long multiplication of ")
                 ? ""
                 : "working not started";
    case Said::workingJudgement: return told == kTooLarge ? "" : checkJudgement(told, lines);
    case Said::finish: break;
  }
  return "";
}

}  // namespace

std::string checkCalculations(std::string_view input) {
  std::istringstream in{std::string(input)};
  std::ostringstream out;
  std::ostringstream err;
  const int status = check::runCheckSession(in, out, err);
  if (status != 0 || !err.str().empty()) {
    return "status " + std::to_string(status) + ", " + err.str();
  }

  // Each line as the session reads it, up to an "x", and what the session
  // said between the prompt for it and the next: one prompt more than the
  // lines, and a line end after the last.
  const std::string shown = out.str();
  std::size_t at = shown.find("\n> ");
  Session session;
  for (std::string_view rest = input;;) {
    const std::string prompt = session.prompt();
    if (at == std::string::npos || shown.compare(at, prompt.size(), prompt) != 0) {
      return "no prompt \"" + prompt + "\" before: " + std::string(rest.substr(0, 80));
    }
    at += prompt.size();
    if (rest.empty()) break;
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string typed(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));

    const std::size_t lines = session.lines;
    std::string failure;
    const Said said = read(typed, session, failure);
    if (!failure.empty()) return "\"" + typed + "\": " + failure;
    if (said == Said::finish) break;
    const std::size_t next = shown.find(session.prompt(), at);
    if (next == std::string::npos) return "\"" + typed + "\": no prompt after it";
    const std::string_view told = std::string_view(shown).substr(at, next - at);
    at = next;
    failure = checkTold(said, told, session, lines);
    if (!failure.empty()) return "\"" + typed + "\": " + failure + "\n" + std::string(told);
  }
  if (shown.compare(at, std::string::npos, "\n") != 0) {
    return "the session does not end at a prompt";
  }
  return "";
}

}  // namespace nines::fuzz
