#include "check/check_session.h"

#include <array>
#include <string_view>
#include <variant>

#include "check/calculation.h"
#include "arith/text.h"
#include "check/check_report.h"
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
    "\n"
    "A and B have up to 38 digits, with a sign if\n"
    "you like; op is + - * or / (or \u00d7 \u00f7 :); a\n"
    "division's remainder follows r.\n"
    "Type x to finish.\n";
constexpr std::string_view kPrompt = "\n> ";
static_assert(session::namesNumber(kHeading, kOperandDigits));

// Room for the longest line that is read whole: each character may take
// four bytes, and a CR may end it. A longer line is refused unread.
constexpr std::size_t kLineBytes = 4 * kLineCharacters + 1;

// What is wrong with a line that is not a calculation, in a line of its own.
Text refusalText(Refusal refusal) {
  Text text;
  switch (refusal) {
    case Refusal::tooLong:
      return text << "Too long: type at most " << kLineCharacters << " characters.";
    case Refusal::notText: return text << "That line is not all text: type it again.";
    case Refusal::blank: return text << "Type a calculation, as 23 * 14 = 322, or x.";
    case Refusal::shape: return text << "A part is missing or misplaced: A op B = C.";
    case Refusal::operation:
      return text << "Unknown operation: use + - * / (or \u00d7 \u00f7 :).";
    case Refusal::grouping: return text << "No commas, points or blanks: write 1234567.";
    case Refusal::notADigit: return text << "A number has a letter or mark: digits only.";
    case Refusal::tooManyDigits:
      return text << "Too many digits: A, B up to " << kOperandDigits << ", C up to "
                  << kAnswerDigits << ".";
    case Refusal::divisionByZero: return text << "No division by 0: divide by another number.";
  }
  return text;
}

}  // namespace

int runCheckSession(std::istream& in, std::ostream& out, std::ostream& err) {
  std::array<char, kLineBytes> line;
  out << kHeading;
  for (;;) {
    out << kPrompt;
    const LineRead read = readLine(in, line);
    if (!read.found) break;
    const Reading reading = read.length > line.size()
                                ? Reading(Refusal::tooLong)
                                : readCalculation({line.data(), read.kept});
    if (std::holds_alternative<Finish>(reading)) break;
    if (const Refusal* refusal = std::get_if<Refusal>(&reading)) {
      out << (refusalText(*refusal) << "\n");
    } else {
      printJudgement(out, std::get<Calculation>(reading));
    }
    // Each answer shows at once; once none can be shown, the session is over.
    if (!out.flush()) break;
  }
  out << std::endl;
  return tellConsoleFailures(in, out, err) ? 1 : 0;
}

}  // namespace nines::check
