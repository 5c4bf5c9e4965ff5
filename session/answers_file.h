// The answers file: a printable record of the run.
#ifndef NINES_SESSION_ANSWERS_FILE_H_
#define NINES_SESSION_ANSWERS_FILE_H_

#include <ctime>
#include <ostream>
#include <string_view>

#include "session/pair_answers.h"

namespace nines::session {

// The file's name, in the current directory.
inline constexpr const char* kAnswersFileName = "answers.txt";

// "\t\t** NAME's Operands and Answers **" and four line ends.
void writeHeading(std::ostream& file, std::string_view name);

// The start of a pair's block: the operands and five answers, each with its
// compressed chain. The combined quotient follows (writeApproximation).
void writePairAnswers(std::ostream& file, const PairAnswers& answers);

// The end of a pair's block: two closing rules.
void writePairEnd(std::ostream& file);

// The Name, Date (mm/dd/yy) and Time (hh:mm:ss) lines; no line end follows.
void writeClosingLines(std::ostream& file, std::string_view name, const std::tm& localTime);

}  // namespace nines::session

#endif  // NINES_SESSION_ANSWERS_FILE_H_
