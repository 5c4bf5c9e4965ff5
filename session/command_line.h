// The program's own arguments, answered as an installed command answers
// them; a session takes none.
#ifndef NINES_SESSION_COMMAND_LINE_H_
#define NINES_SESSION_COMMAND_LINE_H_

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "po/catalog.h"

namespace nines::session {

// What the arguments ask for: to end at once with a status, or to run a
// session, the dialogue or the checking session.
struct Command {
  std::optional<int> exitStatus;
  bool checking = false;
};

// Answers the arguments after the program's name; the first decides:
// "--help" writes the usage to `out`, "--version" writes "nines " and
// `version`; anything else but "--check" is named on `err`, with the usage.
// Those end the run: with 0, 2 for an argument it does not know, 1 when
// `out` cannot be written. With no arguments the dialogue runs, with
// "--check" the checking session.
// The usage and the help are in `language`.
Command answerArguments(std::span<const char* const> arguments, std::string_view version,
                        std::ostream& out, std::ostream& err,
                        const po::Language& language = po::Language::english());

}  // namespace nines::session

#endif  // NINES_SESSION_COMMAND_LINE_H_
