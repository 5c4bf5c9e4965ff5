// The strict reader of a checking session's lines. Unlike the dialogue,
// which turns any text into a value, it takes a number only as it was
// written: anything else is refused, with what is wrong.
#ifndef NINES_CHECK_CALCULATION_H_
#define NINES_CHECK_CALCULATION_H_

#include <string_view>
#include <variant>

#include "arith/decimal_integer.h"
#include "check/decimal.h"
#include "check/expression.h"
#include "check/voice.h"
#include "session/limits.h"

namespace nines::check {

using session::kAnswerDigits;
using session::kLineCharacters;
using session::kOperandDigits;

enum class Operation { add, subtract, multiply, divide };

// A calculation as typed: its left side and the answer. For a division the
// answer is the quotient, and the remainder is what follows "r", or 0 when
// nothing does; otherwise the remainder is 0.
struct Calculation {
  Expression left;
  Decimal answer;
  Decimal remainder;
  bool remainderTyped = false;

  bool isDivision() const { return left.rootNode().kind == Expression::Kind::quotient; }
  // The operation of a calculation of two numbers, A op B = C; nothing for
  // a longer one.
  std::optional<Operation> operation() const;
};

// A long multiplication or division to be checked line by line: A op B
// with no answer, two whole numbers.
struct WorkingStart {
  DecimalInteger a;
  Operation operation;  // multiply or divide
  DecimalInteger b;
};

// "x": the session is over.
struct Finish {};

// A number written as another language writes it (1.5 where 1,5 is
// written): the line is refused, with the number as it should be written.
struct WriteAs {
  Decimal number;
};

// What is wrong with a line, a kind each.
enum class Refusal {
  tooLong,               // more than kLineCharacters characters
  notText,               // a control character or bytes that are not UTF-8
  blank,                 // nothing but blanks
  shape,                 // a part missing, or one where another should be
  operation,             // no + - * / (nor x : and the signs) between numbers
  grouping,              // commas not between groups of three digits
  markInNumber,          // a number split by a blank, apostrophe or underscore
  secondPoint,           // a number with two points
  notADigit,             // a letter or other mark in a number
  tooManyDigits,         // more than kOperandDigits, or kAnswerDigits in an answer
  tooLarge,              // an exact value of more than kMostDigits digits
  divisionByZero,        // a divisor of 0
  divisionInExpression,  // a division beside other operations
  parentheses,           // a parenthesis not closed, or not opened
  pointInWorking,        // a decimal in long multiplication or division
  notOneNumber,          // a line of working that is not one number, nor = and the answer
};

using Reading = std::variant<Calculation, WorkingStart, Finish, Refusal, WriteAs>;

// Reads one line (without its line end). Blanks (spaces and tabs) around
// the parts are optional, and a CR that ends the line is dropped. A number
// is an optional sign, digits with commas between groups of three if
// wanted, and a point with more digits if wanted (12.5, .5, 1,234.5), or
// with the marks `format` gives instead (12,5 and 1.234,5). The
// left side is numbers joined by + - * (or x), with parentheses, or one
// number divided by another (/ : or the sign); a division's answer may go on
// with "r", "R" or "rem" and the remainder. Two whole numbers multiplied or
// divided with no answer start a piece of working. The first mistake from
// the left decides the refusal.
Reading readCalculation(std::string_view line, const NumberFormat& format = {});

// A line of working: one number as it stands on the paper, its sign aside,
// with any dots or dashes after its digits read as zeros ("59196." is
// 591960); or "=" and the answer, for a division the quotient and, after
// "r", the remainder.
struct WorkingNumber {
  DecimalInteger value;
};
struct WorkingAnswer {
  DecimalInteger answer;
  DecimalInteger remainder;
  bool remainderTyped = false;
};
using WorkingLine = std::variant<WorkingNumber, WorkingAnswer, Finish, Refusal, WriteAs>;

// Reads a line of the working of a multiplication or, with `division`, a
// division.
WorkingLine readWorkingLine(std::string_view line, bool division, const NumberFormat& format = {});

}  // namespace nines::check

#endif  // NINES_CHECK_CALCULATION_H_
