// What the console reads lines through at a terminal: an editor with a
// history.
#ifndef NINES_CONSOLE_LINE_EDITOR_H_
#define NINES_CONSOLE_LINE_EDITOR_H_

#include <optional>
#include <string>
#include <string_view>

namespace nines::console {

// Reads lines one at a time, with editing and a history.
class LineEditor {
 public:
  virtual ~LineEditor() = default;

  // Shows `prompt` at the start of a screen line, lets the user type and edit
  // a line after it, and returns the line without its line end; nothing at
  // the end of input. A line read with `remember` is offered again by the
  // history. Throws std::ios_base::failure when the input cannot be read.
  virtual std::optional<std::string> readLine(std::string_view prompt, bool remember) = 0;
};

}  // namespace nines::console

#endif  // NINES_CONSOLE_LINE_EDITOR_H_
