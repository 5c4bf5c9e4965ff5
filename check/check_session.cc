#include "check/check_session.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "arith/text.h"
#include "check/calculation.h"
#include "check/judgement.h"
#include "check/working.h"
#include "console/console_input.h"
#include "session/failure_messages.h"
#include "session/limits.h"

namespace nines::check {
namespace {

using console::LineRead;
using console::readLine;
using session::tellConsoleFailures;

constexpr std::string_view kHeading =
    "Check your own working. Type a calculation\n"
    "a line, as A op B = C; nines checks it by\n"
    "casting out nines and says whether your\n"
    "answer is right. For example:\n"
    "\n"
    "    9866 * -168 = -1657488\n"
    "    9866 / -168 = -58 r 122\n"
    "    12.5 * 4 = 50\n"
    "    12 + 345 + 6789 = 7146\n"
    "\n"
    "A number has up to 38 digits, with a sign\n"
    "and a point if you like; op is + - * or /\n"
    "(or \u00d7 \u00f7 :), with ( ) if you need them;\n"
    "a division's remainder follows r. Type A op B\n"
    "alone, as 9866 * 168, to check a long\n"
    "multiplication or division line by line.\n"
    "Type x to finish.\n";
constexpr std::string_view kPrompt = "\n> ";
constexpr std::string_view kWorkingEnds = "That is {0} lines of working: it ends here.";
static_assert(session::namesNumber(kHeading, kOperandDigits));

// Room for the longest line that is read whole: each character may take
// four bytes, and a CR may end it. A longer line is refused unread.
constexpr std::size_t kLineBytes = 4 * kLineCharacters + 1;

// What is wrong with a line, in a line of its own.
Text refusalText(Refusal refusal) {
  Text text;
  switch (refusal) {
    case Refusal::tooLong: return text.fill("Too long: type at most {0} characters.", kLineCharacters);
    case Refusal::notText: return text << "That line is not all text: type it again.";
    case Refusal::blank: return text << "Type a calculation, as 23 * 14 = 322, or x.";
    case Refusal::shape: return text << "A part is missing or misplaced: A op B = C.";
    case Refusal::operation: return text << "Unknown operation: use + - * / (or \u00d7 \u00f7 :).";
    case Refusal::grouping: return text << "Commas part groups of three: 1,234,567.";
    case Refusal::markInNumber: return text << "No blanks or marks inside a number: 1234567.";
    case Refusal::secondPoint: return text << "A number has one point at most: 1234.5.";
    case Refusal::notADigit: return text << "A number has a letter or mark: digits only.";
    case Refusal::tooManyDigits:
      return text.fill("Too many digits: {0} a number, {1} an answer.", kOperandDigits,
                       kAnswerDigits);
    case Refusal::tooLarge:
      return text.fill("Too large to check exactly: over {0} digits.", kMostDigits);
    case Refusal::divisionByZero: return text << "No division by 0: divide by another number.";
    case Refusal::divisionInExpression:
      return text << "Check a division on its own: A / B = Q r R.";
    case Refusal::parentheses: return text << "A parenthesis is not closed, or not opened.";
    case Refusal::pointInWorking:
      return text << "Work it without the point; place it last.";
    case Refusal::notOneNumber: return text << "Type one number a line, or = and the answer.";
  }
  return text;
}

}  // namespace

int runCheckSession(std::istream& in, std::ostream& out, std::ostream& err) {
  std::array<char, kLineBytes> line;
  std::optional<Working> working;
  out << kHeading;
  for (;;) {
    if (working) {
      working->printPrompt(out);
    } else {
      out << kPrompt;
    }
    const LineRead read = readLine(in, line);
    if (!read.found) break;
    const std::string_view typed{line.data(), read.kept};
    const bool whole = read.length <= line.size();
    if (working) {
      const WorkingLine reading =
          whole ? readWorkingLine(typed, working->isDivision()) : WorkingLine(Refusal::tooLong);
      if (std::holds_alternative<Finish>(reading)) break;
      if (const Refusal* refusal = std::get_if<Refusal>(&reading)) {
        out << (refusalText(*refusal) << "\n");
      } else if (const WorkingNumber* number = std::get_if<WorkingNumber>(&reading)) {
        if (working->isFull()) {
          out << (Text().fill(kWorkingEnds, kWorkingLines) << "\n");
          working.reset();
        } else {
          working->addLine(number->value);
        }
      } else {
        if (!working->printJudgement(out, std::get<WorkingAnswer>(reading))) {
          out << (refusalText(Refusal::tooLarge) << "\n");
        }
        working.reset();
      }
    } else {
      const Reading reading = whole ? readCalculation(typed) : Reading(Refusal::tooLong);
      if (std::holds_alternative<Finish>(reading)) break;
      if (const Refusal* refusal = std::get_if<Refusal>(&reading)) {
        out << (refusalText(*refusal) << "\n");
      } else if (const WorkingStart* start = std::get_if<WorkingStart>(&reading)) {
        working.emplace(*start);
        working->printIntroduction(out);
      } else {
        const Calculation& calculation = std::get<Calculation>(reading);
        const std::optional<Judgement> judgement = judge(calculation);
        if (judgement) {
          printJudgement(out, calculation, *judgement);
        } else {
          out << (refusalText(Refusal::tooLarge) << "\n");
        }
      }
    }
    // Each answer shows at once; once none can be shown, the session is over.
    if (!out.flush()) break;
  }
  out << std::endl;
  return tellConsoleFailures(in, out, err) ? 1 : 0;
}

}  // namespace nines::check
