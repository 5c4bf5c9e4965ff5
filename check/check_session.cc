#include "check/check_session.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "arith/text.h"
#include "check/calculation.h"
#include "check/judgement.h"
#include "check/voice.h"
#include "check/working.h"
#include "console/console_input.h"
#include "session/failure_messages.h"
#include "session/limits.h"

namespace nines::check {
namespace {

using console::LineRead;
using console::readLine;
using po::message;
using session::tellConsoleFailures;

constexpr po::Message kHeading =
    // TRANSLATORS: write the examples as your language writes numbers, and
    // keep every line within 46 characters, the width of a phone's screen.
    message("Check your own working. Type a calculation\n"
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
            "Type x to finish.\n");
static_assert(session::namesNumber(kHeading.english, kOperandDigits));
constexpr std::string_view kPrompt = "\n> ";
/* xgettext:python-brace-format */
constexpr po::Message kWorkingEnds = message("That is {0} lines of working: it ends here.");
constexpr po::Message kWriteAs =
    // TRANSLATORS: a number typed as another language writes it (1.5),
    // and {0} the same number as yours does (1,5).
    /* xgettext:python-brace-format */
    message("Write that number as {0}.");

// Room for the longest line that is read whole: each character may take
// four bytes, and a CR may end it. A longer line is refused unread.
constexpr std::size_t kLineBytes = 4 * kLineCharacters + 1;

/* xgettext:python-brace-format */
constexpr po::Message kTooLong = message("Too long: type at most {0} characters.");
constexpr po::Message kNotText = message("That line is not all text: type it again.");
constexpr po::Message kBlank = message("Type a calculation, as 23 * 14 = 322, or x.");
constexpr po::Message kShape = message("A part is missing or misplaced: A op B = C.");
constexpr po::Message kOperation = message("Unknown operation: use + - * / (or \u00d7 \u00f7 :).");
constexpr po::Message kGrouping =
    // TRANSLATORS: with your language's marks between the groups.
    message("Commas part groups of three: 1,234,567.");
constexpr po::Message kMarkInNumber = message("No blanks or marks inside a number: 1234567.");
constexpr po::Message kSecondPoint =
    // TRANSLATORS: with your language's decimal mark.
    message("A number has one point at most: 1234.5.");
constexpr po::Message kNotADigit = message("A number has a letter or mark: digits only.");
/* xgettext:python-brace-format */
constexpr po::Message kTooManyDigits = message("Too many digits: {0} a number, {1} an answer.");
/* xgettext:python-brace-format */
constexpr po::Message kTooLarge = message("Too large to check exactly: over {0} digits.");
constexpr po::Message kDivisionByZero = message("No division by 0: divide by another number.");
constexpr po::Message kDivisionInExpression = message("Check a division on its own: A / B = Q r R.");
constexpr po::Message kParentheses = message("A parenthesis is not closed, or not opened.");
constexpr po::Message kPointInWorking = message("Work it without the point; place it last.");
constexpr po::Message kNotOneNumber = message("Type one number a line, or = and the answer.");

// What is wrong with a line, in a line of its own.
Text refusalText(Refusal refusal, const Voice& voice) {
  Text text;
  switch (refusal) {
    case Refusal::tooLong: return text.fill(voice(kTooLong), kLineCharacters);
    case Refusal::notText: return text << voice(kNotText);
    case Refusal::blank: return text << voice(kBlank);
    case Refusal::shape: return text << voice(kShape);
    case Refusal::operation: return text << voice(kOperation);
    case Refusal::grouping: return text << voice(kGrouping);
    case Refusal::markInNumber: return text << voice(kMarkInNumber);
    case Refusal::secondPoint: return text << voice(kSecondPoint);
    case Refusal::notADigit: return text << voice(kNotADigit);
    case Refusal::tooManyDigits:
      return text.fill(voice(kTooManyDigits), kOperandDigits, kAnswerDigits);
    case Refusal::tooLarge: return text.fill(voice(kTooLarge), kMostDigits);
    case Refusal::divisionByZero: return text << voice(kDivisionByZero);
    case Refusal::divisionInExpression: return text << voice(kDivisionInExpression);
    case Refusal::parentheses: return text << voice(kParentheses);
    case Refusal::pointInWorking: return text << voice(kPointInWorking);
    case Refusal::notOneNumber: return text << voice(kNotOneNumber);
  }
  return text;
}

// The line that refuses a number written another language's way.
Text writeAsText(const WriteAs& refusal, const Voice& voice) {
  const Text number = valueText(refusal.number, 0, voice.numbers().decimalMark);
  std::string_view shown = number.view();
  if (shown.starts_with(' ')) shown.remove_prefix(1);
  return Text().fill(voice(kWriteAs), shown);
}

// Tells what is wrong with the line, if the reading refuses it; returns
// whether it did.
template <class Reading>
bool toldRefusal(const Reading& reading, std::ostream& out, const Voice& voice) {
  if (const Refusal* refusal = std::get_if<Refusal>(&reading)) {
    out << (refusalText(*refusal, voice) << "\n");
    return true;
  }
  if (const WriteAs* writeAs = std::get_if<WriteAs>(&reading)) {
    out << (writeAsText(*writeAs, voice) << "\n");
    return true;
  }
  return false;
}

// A line read while a piece of working is under way: its next line, its
// answer (which ends it), or a refusal. Returns false at "x".
bool readWorking(std::string_view typed, bool whole, std::optional<Working>& working,
                 std::ostream& out, const Voice& voice) {
  const WorkingLine reading = whole
                                  ? readWorkingLine(typed, working->isDivision(), voice.numbers())
                                  : WorkingLine(Refusal::tooLong);
  if (std::holds_alternative<Finish>(reading)) return false;
  if (toldRefusal(reading, out, voice)) return true;
  if (const WorkingNumber* number = std::get_if<WorkingNumber>(&reading)) {
    if (working->isFull()) {
      out << (Text().fill(voice(kWorkingEnds), kWorkingLines) << "\n");
      working.reset();
    } else {
      working->addLine(number->value);
    }
  } else {
    if (!working->printJudgement(out, std::get<WorkingAnswer>(reading), voice)) {
      out << (refusalText(Refusal::tooLarge, voice) << "\n");
    }
    working.reset();
  }
  return true;
}

// A line read at the calculation prompt: a calculation judged, a piece of
// working started, or a refusal. Returns false at "x".
bool readCalculationLine(std::string_view typed, bool whole, std::optional<Working>& working,
                         std::ostream& out, const Voice& voice) {
  const Reading reading = whole ? readCalculation(typed, voice.numbers()) : Reading(Refusal::tooLong);
  if (std::holds_alternative<Finish>(reading)) return false;
  if (toldRefusal(reading, out, voice)) return true;
  if (const WorkingStart* start = std::get_if<WorkingStart>(&reading)) {
    working.emplace(*start);
    working->printIntroduction(out, voice);
  } else {
    const Calculation& calculation = std::get<Calculation>(reading);
    const std::optional<Judgement> judgement = judge(calculation);
    if (judgement) {
      printJudgement(out, calculation, *judgement, voice);
    } else {
      out << (refusalText(Refusal::tooLarge, voice) << "\n");
    }
  }
  return true;
}

}  // namespace

int runCheckSession(std::istream& in, std::ostream& out, std::ostream& err,
                    const po::Language& language) {
  const Voice voice(language);
  std::array<char, kLineBytes> line;
  std::optional<Working> working;
  out << voice(kHeading);
  for (;;) {
    if (working) {
      working->printPrompt(out, voice);
    } else {
      out << kPrompt;
    }
    const LineRead read = readLine(in, line);
    if (!read.found) break;
    const std::string_view typed{line.data(), read.kept};
    const bool whole = read.length <= line.size();
    const bool goesOn = working ? readWorking(typed, whole, working, out, voice)
                                : readCalculationLine(typed, whole, working, out, voice);
    if (!goesOn) break;
    // Each answer shows at once; once none can be shown, the session is over.
    if (!out.flush()) break;
  }
  out << std::endl;
  return tellConsoleFailures(in, out, err) ? 1 : 0;
}

}  // namespace nines::check
