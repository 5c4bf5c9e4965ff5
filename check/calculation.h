// The strict reader of one calculation typed as A op B = C. Unlike the
// dialogue, which turns any text into a value, it takes a number only as it
// was written: anything else is refused, with what is wrong.
#ifndef NINES_CHECK_CALCULATION_H_
#define NINES_CHECK_CALCULATION_H_

#include <cstddef>
#include <string_view>
#include <variant>

#include "arith/decimal_integer.h"
#include "session/limits.h"

namespace nines::check {

using session::kAnswerDigits;
using session::kLineCharacters;
using session::kOperandDigits;

enum class Operation { add, subtract, multiply, divide };

// A calculation as typed. For a division the answer is the quotient, and the
// remainder is 0 when none was typed; otherwise the remainder is 0.
struct Calculation {
  DecimalInteger a;
  Operation operation;
  DecimalInteger b;
  DecimalInteger answer;
  DecimalInteger remainder;
};

// "x": the session is over.
struct Finish {};

// What is wrong with a line that is not a calculation, a kind each.
enum class Refusal {
  tooLong,         // more than kLineCharacters characters
  notText,         // a control character or bytes that are not UTF-8
  blank,           // nothing but blanks
  shape,           // a part missing, or one where another should be
  operation,       // no + - * / (nor × ÷ :) between the numbers
  grouping,        // a number split by a comma, point, apostrophe, underscore or blank
  notADigit,       // a letter or other mark in a number
  tooManyDigits,   // more than kOperandDigits or kAnswerDigits
  divisionByZero,  // a divisor of 0
};

using Reading = std::variant<Calculation, Finish, Refusal>;

// Reads one line (without its line end). Blanks (spaces and tabs) around the
// parts are optional, and a CR that ends the line is dropped. A number is an
// optional sign, "+" or "-", and digits; an operation is one of + - * / × ÷
// or : (division); a division's answer may go on with "r", "R" or "rem" and
// the remainder. The first mistake from the left decides the refusal.
Reading readCalculation(std::string_view line);

}  // namespace nines::check

#endif  // NINES_CHECK_CALCULATION_H_
