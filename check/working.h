// A long multiplication or long division checked line by line: every line
// of the working against the lines the numbers call for, then the answer.
#ifndef NINES_CHECK_WORKING_H_
#define NINES_CHECK_WORKING_H_

#include <ostream>
#include <vector>

#include "arith/decimal_integer.h"
#include "check/calculation.h"
#include "check/voice.h"

namespace nines::check {

using session::kWorkingLines;

class Working {
 public:
  explicit Working(const WorkingStart& start);

  bool isDivision() const { return start_.operation == Operation::divide; }
  // Whether it holds all the lines a piece of working may have.
  bool isFull() const { return lines_.size() >= kWorkingLines; }

  // What the working is and how to type it, ending its line.
  void printIntroduction(std::ostream& out, const Voice& voice) const;
  // The prompt for the next line: "\nline 3> ".
  void printPrompt(std::ostream& out, const Voice& voice) const;

  // Adds a line as read: the number, its sign aside.
  void addLine(const DecimalInteger& value) { lines_.push_back(value); }

  // Judges the working with its answer: each line up to the first wrong
  // one, what it is and its own nines check; the answer's judgement; then
  // whether the working is right, or where it goes wrong, what that line
  // should be and whether casting out nines on it alone finds the error.
  // Returns false, writing nothing, when the answer is too large to check.
  bool printJudgement(std::ostream& out, const WorkingAnswer& answer, const Voice& voice) const;

  // One number the working calls for: its value and what it is.
  struct Step {
    enum class Kind { partialProduct, product, remainder, broughtDown } kind;
    DecimalInteger value;
    // A partial product set in its place, with as many zeros as the
    // digit's place has; the value itself for the others.
    DecimalInteger inPlace;
    DecimalInteger first;   // the multiplicand, divisor, part or remainder
    DecimalInteger second;  // the digit, quotient digit, product or digit brought down
    int place = 0;          // of a partial product: its digit's place, 0 for the units
  };

 private:
  // Where the lines stand against the steps.
  struct Reading;
  Reading readLines() const;

  WorkingStart start_;
  std::vector<Step> steps_;
  std::vector<DecimalInteger> lines_;
};

}  // namespace nines::check

#endif  // NINES_CHECK_WORKING_H_
