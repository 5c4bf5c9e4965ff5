// The whole dialogue of one run, with its world passed in.
#ifndef NINES_SESSION_SESSION_H_
#define NINES_SESSION_SESSION_H_

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string_view>

#include "console/clock.h"
#include "session/compile_stamp.h"

namespace nines::session {

// Opens the answers file for output, replacing it; a null or failed stream
// means it could not be opened.
using AnswersOpener = std::function<std::unique_ptr<std::ostream>()>;

struct SessionWorld {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  const console::Clock& clock;
  CompileStamp compiled;
  AnswersOpener openAnswers;
  // The line of the closing screen that says where the answers file is found
  // after the run, in the shell's words: the console's names the current
  // directory, the page's its save button.
  std::string_view answersPlace;
  // Told the name once it is read (with 0) and the number of pairs done after
  // each pair, for a shell that says whose session it shows; may be empty.
  std::function<void(std::string_view name, int pairsDone)> progress = {};
};

// Runs the dialogue from the opening banner to the closing screen. A read
// error of `in` ends the dialogue as the end of input does. Returns the exit
// status: 0, or 1 when the answers file could not be opened or written, when
// `in` could not be read or when a write to `out` failed; each failure is
// told on `err`.
int runSession(const SessionWorld& world);

}  // namespace nines::session

#endif  // NINES_SESSION_SESSION_H_
