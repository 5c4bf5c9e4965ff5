// The program entry: wires the real console, clock and file into the session,
// or the console alone into the checking session.
#include <cstddef>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>

#include "session/answers_file.h"
#include "check/check_session.h"
#include "session/command_line.h"
#include "console/edited_console.h"
#include "console/platform.h"
#include "po/language_choice.h"
#include "session/session.h"
#include "console/system_clock.h"

int main(int argc, char* argv[]) {
  // A standard stream that was closed at start cannot be used: the session
  // finds it failed and says so when the run ends.
  const nines::console::platform::ClosedStandardStreams closed =
      nines::console::platform::holdStandardDescriptors();
  // Only the standard streams are used, so they need not pass every insertion
  // through C stdio; they keep their own buffers, still flushed at every line
  // end that asks for it and, through the tie, before every read.
  std::ios::sync_with_stdio(false);
  if (closed.in) std::cin.setstate(std::ios::badbit);
  if (closed.out) std::cout.setstate(std::ios::badbit);

  // --help and --version end the run before anything is read or written.
  const std::span<const char* const> arguments =
      argc > 1 ? std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1))
               : std::span<const char* const>();
  // The words of --help and of the checking session are in the user's
  // language; the dialogue's are always English.
  nines::console::platform::useUtf8Console();
  const nines::po::Language language = nines::po::chooseLanguage(
      nines::console::platform::environmentVariable, nines::console::platform::systemLanguage());
  const nines::session::Command command =
      nines::session::answerArguments(arguments, NINES_VERSION, std::cout, std::cerr, language);
  if (command.exitStatus) return *command.exitStatus;
  // At a terminal, the lines are read through the platform's line editor.
  const nines::console::EditedConsole console(std::cin, std::cout,
                                              nines::console::platform::terminalLineEditor());
  if (command.checking) {
    return nines::check::runCheckSession(std::cin, std::cout, std::cerr, language);
  }

  const nines::console::SystemClock clock;
  return nines::session::runSession({
      .in = std::cin,
      .out = std::cout,
      .err = std::cerr,
      .clock = clock,
      .compiled = {__TIME__, __DATE__},
      .openAnswers = [] {
        return std::make_unique<std::ofstream>(nines::session::kAnswersFileName);
      },
      .answersPlace = "It is in the current directory.",
  });
}
