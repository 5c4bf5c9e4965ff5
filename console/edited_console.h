// The console read through a line editor: each line of input comes from the
// editor, which shows the unfinished last line of output as its prompt, so
// that the screen looks as it does when the terminal reads lines itself.
#ifndef NINES_CONSOLE_EDITED_CONSOLE_H_
#define NINES_CONSOLE_EDITED_CONSOLE_H_

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

#include "console/line_editor.h"

namespace nines::console {

// While it lives, `in` reads its lines from `editor`, and `out` passes its
// text on when flushed, as before, except that each read of a new line takes
// the unfinished last line for the editor's prompt; `in` no longer flushes
// `out` before reading, so that the prompt is not shown apart from the
// editor. A pause's line (readPause) is not remembered. With no editor
// nothing changes.
class EditedConsole {
 public:
  EditedConsole(std::istream& in, std::ostream& out, std::unique_ptr<LineEditor> editor);
  // Passes on what `out` still holds and gives both streams back their own
  // buffers.
  ~EditedConsole();
  EditedConsole(const EditedConsole&) = delete;
  EditedConsole& operator=(const EditedConsole&) = delete;

 private:
  class HeldOutput;
  class EditedInput;

  std::istream& in_;
  std::ostream& out_;
  std::unique_ptr<LineEditor> editor_;
  std::unique_ptr<HeldOutput> output_;
  std::unique_ptr<EditedInput> input_;
  std::streambuf* originalIn_ = nullptr;
  std::streambuf* originalOut_ = nullptr;
  std::ostream* originalTie_ = nullptr;
};

}  // namespace nines::console

#endif  // NINES_CONSOLE_EDITED_CONSOLE_H_
