// A decimal number as a person writes it, worked with exactly: a whole
// number of units and the decimal places a unit stands for.
#ifndef NINES_CHECK_DECIMAL_H_
#define NINES_CHECK_DECIMAL_H_

#include <optional>
#include <string_view>

#include "arith/decimal_integer.h"
#include "arith/text.h"

namespace nines::check {

// The value units * 10^-places. The places are those written, trailing
// zeros included: 5.00 is 500 units of 10^-2. Casting out nines looks at the
// units alone (the point left out, as schools teach); the value is what
// decides whether an answer is right.
struct Decimal {
  DecimalInteger units;
  int places = 0;

  // A whole number.
  static Decimal whole(const DecimalInteger& value) { return {value, 0}; }

  bool isZero() const { return units.isZero(); }
  bool isNegative() const { return !units.isNonNegative() && !units.isZero(); }
};

// The most digits a value worked out may have: more are refused as too
// large to check, and every result is exact.
inline constexpr int kMostDigits = 77;

// x with its units scaled to `places` (at least x.places); nothing when
// that takes more than kMostDigits digits.
std::optional<DecimalInteger> unitsAt(const Decimal& x, int places);

// Exact sums, differences and products, with the places of the longer
// number or of both factors together; nothing when a result has more than
// kMostDigits digits.
std::optional<Decimal> add(const Decimal& x, const Decimal& y);
std::optional<Decimal> subtract(const Decimal& x, const Decimal& y);
std::optional<Decimal> multiply(const Decimal& x, const Decimal& y);

// x / y cut to `places` decimal places (toward zero), with what remains:
// x = y * quotient + remainder, the remainder with x's sign or 0. Nothing
// when y is 0 or a number needs more than kMostDigits digits.
struct Division {
  Decimal quotient;
  Decimal remainder;
};
std::optional<Division> divide(const Decimal& x, const Decimal& y, int places);

// -1, 0 or 1 as x is less than, equal to or greater than y, as numbers: a
// zero is a zero whatever its sign, and 5 equals 5.00.
int compare(const Decimal& x, const Decimal& y);
inline bool sameNumber(const Decimal& x, const Decimal& y) { return compare(x, y) == 0; }

// x without the zeros that end its places: 5.00 is 5, 12.50 is 12.5.
Decimal withoutTrailingZeros(const Decimal& x);

// x as it stands in a sentence: "-58", "12.5", "0.05", "0"; no trailing
// zeros after the point and no bare point. `decimalMark` stands for the
// point ("," writes 12,5).
Text sentenceText(const Decimal& x, std::string_view decimalMark = ".");

// x as the value lines of a report write it, with its places as typed and
// `zeros` more after them: a blank or "-" before it, as the dialogue writes
// a value (" 9866", "-3.25", " 5.00"), and a whole zero as the dialogue
// writes one ("0 ").
Text valueText(const Decimal& x, int zeros = 0, std::string_view decimalMark = ".");

// The number of `digits` (at most kDigitCount), negative or not.
DecimalInteger fromDigits(std::string_view digits, bool negative);

// 10^n, for 0 <= n < kDigitCount.
DecimalInteger powerOfTen(int n);

}  // namespace nines::check

#endif  // NINES_CHECK_DECIMAL_H_
