/*
 * Implements the stopped clock's local time and the scripted line editor, whose constructor splits
 * the typed text into lines that readLine hands out one per call, each after its prompt is written
 * to the shared screen.
 */
#include "tests/console/fake_world.h"

#include "console/calendar.h"
#include "gtest/gtest.h"

namespace nines::testing {

std::tm FixedClock::localTime(std::time_t seconds) const {
  return console::brokenDownTime(seconds, 0);
}

ScriptedLineEditor::ScriptedLineEditor(std::string_view typed, std::stringbuf& screen,
                                       bool failsAtEnd)
    : screen_(screen), failsAtEnd_(failsAtEnd) {
  // Each '\n' ends a line and is dropped: "a\nb" gives two lines, "a\n" one, "" none, and a '\r'
  // stays in its line.
  for (std::size_t end = typed.find('\n'); end != std::string_view::npos;
       end = typed.find('\n')) {
    lines_.emplace_back(typed.substr(0, end));
    typed.remove_prefix(end + 1);
  }
  if (!typed.empty()) lines_.emplace_back(typed);
}

std::optional<std::string> ScriptedLineEditor::readLine(std::string_view prompt, bool remember) {
  const std::string shown = screen_.str();
  if (!shown.empty() && shown.back() != '\n') {
    ADD_FAILURE() << "the prompt \"" << prompt << "\" follows \""
                  << shown.substr(shown.rfind('\n') + 1) << "\" on its line";
  }
  // The prompt is shown even when no line is left, so the screen ends with the last prompt.
  screen_.sputn(prompt.data(), static_cast<std::streamsize>(prompt.size()));
  if (ended_) ADD_FAILURE() << "a read after the end of input";
  if (next_ == lines_.size()) {
    ended_ = true;
    if (failsAtEnd_) throw std::ios_base::failure("read error");
    return std::nullopt;
  }
  if (remember) remembered_.push_back(lines_[next_]);
  return lines_[next_++];
}

}  // namespace nines::testing
