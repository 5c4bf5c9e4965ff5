/*
 * Answers the program's own arguments before any session runs. answerArguments looks only at the
 * first argument: "--check" returns a Command that runs the checking session, "--help" writes the
 * help that writeHelp assembles, and "--version" writes the version. Any other argument is
 * reported with the usage and ends the run with status 2. Every text goes through the caller's
 * Language, which falls back to English where its catalog has no entry. The texts are compile-time
 * marks so that xgettext can collect them.
 */
#include "session/command_line.h"

#include "arith/text.h"
#include "session/answers_file.h"
#include "session/failure_messages.h"
#include "session/limits.h"

namespace nines::session {
namespace {

using po::message;

// The usage ends in a line end because it follows the unknown-argument line on err and also heads
// the help.
constexpr po::Message kUsage = message(
    "Usage: nines\n"
    "       nines --check\n"
    "       nines --help | --version\n");

/* xgettext:python-brace-format */
constexpr po::Message kUnknownArgument = message("nines: unknown argument '{0}'\n");

// What a user needs before the first session, a paragraph a message; the
// manual has the rest.
constexpr po::Message kWhatItIs = message(
    "An interactive calculator for signed integers of up to 38 digits. For\n"
    "each pair of operands typed it prints their sum, difference, product,\n"
    "integral quotient and remainder, and proves every answer by casting out\n"
    "nines.\n");
// Fails the build if this paragraph stops naming the operand limit, so the text and kOperandDigits
// cannot drift apart. Only the English is checked.
static_assert(namesNumber(kWhatItIs.english, kOperandDigits));

/* xgettext:python-brace-format */
constexpr po::Message kTheRecord = message(
    "Type x for an operand, or end the input, to end the session. A record\n"
    "of the answers is written to {0} in the current directory,\n"
    "replacing any file of that name.\n");

constexpr po::Message kChecking = message(
    "With --check it checks calculations you worked out by hand instead,\n"
    "typed one a line as A op B = C, where op is + - * / (or \u00d7 \u00f7 :), or\n"
    "as a longer column or expression; a number may have a point, and\n"
    "commas between groups of three. The answer C of a division is the\n"
    "quotient, then r and the remainder. It casts out nines, and elevens\n"
    "where nines finds no error in a wrong answer, says whether the answer\n"
    "is right, and why a wrong one slipped through; it writes no file:\n");

constexpr po::Message kCheckingExamples =
    // TRANSLATORS: each example is typed as a checking session reads it in
    // your language (numbers as your language writes them), with what the
    // session says in its words from column 28 on: a test types the
    // examples and finds those lines, in order.
    message(
    "  23 * 14 = 322            Casting out nines finds no error.\n"
    "                           Your answer is right.\n"
    "  23 * 14 = 332            Casting out nines finds an error.\n"
    "                           Your answer is wrong: the answer is 322.\n"
    "  23 * 14 = 232            Casting out nines finds no error.\n"
    "                           Casting out elevens finds an error.\n"
    "                           Your answer is wrong: the answer is 322.\n"
    "  1.25 * 4 = 50            Casting out nines finds no error.\n"
    "                           Casting out elevens finds an error.\n"
    "                           Your answer is wrong: the answer is 5.\n"
    "                           The digits are right; the point is misplaced.\n"
    "  12 + 345 + 6789 = 7146   Casting out nines finds no error.\n"
    "                           Your answer is right.\n");

constexpr po::Message kWorking = message(
    "Typed alone, A * B or A / B starts a long multiplication or division:\n"
    "type the working a line at a time, as it stands on the paper, then =\n"
    "and the answer. Each line is checked, and the first wrong one named:\n");

constexpr po::Message kWorkingExample =
    // TRANSLATORS: as the examples above: what is typed, and from column
    // 28 on what the checking session says.
    message(
    "  9866 * 168\n"
    "  78928\n"
    "  59186\n"
    "  9866\n"
    "  = 1657488                Your working goes wrong at line 2.\n");

constexpr po::Message kOptions = message(
    "Type x, or end the input, to finish.\n"
    "\n"
    "  --check    check calculations worked out by hand\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "See nines(1) for the rest.\n");

// Each message is followed by a blank line except kOptions, which ends with its own line end.
// kTheRecord's {0} is filled with the answers file's name after translation, so a translation must
// keep the placeholder.
void writeHelp(std::ostream& out, const po::Language& language) {
  out << language(kUsage) << "\n"
      << language(kWhatItIs) << "\n"
      << Text().fill(language(kTheRecord), kAnswersFileName) << "\n"
      << language(kChecking) << "\n"
      << language(kCheckingExamples) << "\n"
      << language(kWorking) << "\n"
      << language(kWorkingExample) << "\n"
      << language(kOptions);
}

}  // namespace

Command answerArguments(std::span<const char* const> arguments, std::string_view version,
                        std::ostream& out, std::ostream& err, const po::Language& language) {
  // With no arguments, the default Command has no exit status and checking is false, so the caller
  // runs the dialogue.
  if (arguments.empty()) return {};
  const std::string_view argument = arguments.front();
  // "--check" returns before anything is written or flushed. Only the first argument is read, so
  // any after it are ignored.
  if (argument == "--check") return {.exitStatus = std::nullopt, .checking = true};
  if (argument == "--help") {
    writeHelp(out, language);
  } else if (argument == "--version") {
    out << "nines " << version << "\n";
  } else {
    // An unknown argument is written to err and flushed there. It ends with 2 without the out
    // check below, since nothing went to out.
    err << Text().fill(language(kUnknownArgument), argument) << language(kUsage) << std::flush;
    return {.exitStatus = 2};
  }
  // Flushing makes a failed write of the help or version show up here. The run then ends with 1
  // and a message on err instead of reporting success.
  if (!out.flush()) {
    err << kOutputFailed << std::endl;
    return {.exitStatus = 1};
  }
  return {.exitStatus = 0};
}

}  // namespace nines::session
