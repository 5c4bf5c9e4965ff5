/*
 * Does exact decimal arithmetic on a DecimalInteger of units and a count of places, capped at
 * kMostDigits significant digits and places, and writes such numbers as text. Sums, differences
 * and divisions first bring both operands to common places through unitsAt, then work on units;
 * products add their places. An operation returns nothing when the result or a scaling on the way
 * would pass the cap, so every caller must check the optional. compare and the text forms read the
 * digits through DigitText and split them at the point.
 */
#include "check/decimal.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace nines::check {
namespace {

int significantDigits(const DecimalInteger& x) { return x.countSignificantDigits(); }

std::optional<Decimal> fitting(const DecimalInteger& units, int places) {
  if (significantDigits(units) > kMostDigits || places > kMostDigits) return std::nullopt;
  return Decimal{units, places};
}

// A number's digits split at its point, without the zeros that lead its
// whole part or end its places: 0.50 is "" and "5".
struct Parts {
  std::string_view whole;
  std::string_view fraction;
};

Parts partsOf(std::string_view digits, int places) {
  const auto placeCount = static_cast<std::size_t>(places);
  Parts parts{};
  if (digits.size() > placeCount) {
    parts.whole = digits.substr(0, digits.size() - placeCount);
    parts.fraction = digits.substr(digits.size() - placeCount);
  } else {
    parts.fraction = digits;  // after placeCount - size zeros
  }
  // A whole part of exactly "0" counts as none, and trailing fraction zeros go, so 0.5 and .50
  // split alike.
  if (parts.whole == "0") parts.whole = {};
  while (!parts.fraction.empty() && parts.fraction.back() == '0') parts.fraction.remove_suffix(1);
  return parts;
}

// Adds `digits` with `mark` before their last `places`: zeros before them
// as they need ("0.05" for 5 and 2 places), none after.
void appendWithPoint(Text& text, std::string_view digits, std::size_t places,
                     std::string_view mark) {
  if (digits.size() > places) {
    text << digits.substr(0, digits.size() - places) << mark << digits.substr(digits.size() - places);
    return;
  }
  text << '0' << mark;
  for (std::size_t i = digits.size(); i < places; ++i) text << '0';
  text << digits;
}

}  // namespace

DecimalInteger fromDigits(std::string_view digits, bool negative) {
  assert(digits.size() <= kDigitCount && "the digits must fit the record");
  // The array holds a sign byte, up to kDigitCount digits and the ending zero byte, which
  // value-initialising supplies.
  std::array<char, kDigitCount + 2> text{};
  text[0] = negative ? '-' : '+';
  std::copy(digits.begin(), digits.end(), text.begin() + 1);
  return DecimalInteger(text.data());
}

DecimalInteger powerOfTen(int n) {
  assert(n >= 0 && n < kDigitCount && "10^n must fit the record");
  std::array<char, kDigitCount + 1> text{};
  text[0] = '1';
  std::fill_n(text.begin() + 1, n, '0');
  return DecimalInteger(text.data());
}

std::optional<DecimalInteger> unitsAt(const Decimal& x, int places) {
  assert(places >= x.places && "scaling only adds places");
  const int shift = places - x.places;
  // A zero needs no scaling and cannot overflow, so its units return unchanged.
  if (x.isZero()) return x.units;
  // The check comes before multiplying, so the product never passes kMostDigits. Example: 1.5 is
  // units 15 with 1 place; at 3 places the shift is 2 and the units become 1500.
  if (significantDigits(x.units) + shift > kMostDigits) return std::nullopt;
  return x.units * powerOfTen(shift);
}

std::optional<Decimal> add(const Decimal& x, const Decimal& y) {
  // Example: 1.5 + 0.25 raises 15 to 150 at 2 places, and 150 + 25 = 175 is 1.75.
  const int places = std::max(x.places, y.places);
  const std::optional<DecimalInteger> a = unitsAt(x, places);
  const std::optional<DecimalInteger> b = unitsAt(y, places);
  if (!a || !b) return std::nullopt;
  return fitting(*a + *b, places);
}

std::optional<Decimal> subtract(const Decimal& x, const Decimal& y) {
  return add(x, {DecimalInteger(0) - y.units, y.places});
}

std::optional<Decimal> multiply(const Decimal& x, const Decimal& y) {
  // A product of d1 and d2 digits has d1+d2-1 or d1+d2 digits, so only a sum beyond kMostDigits+1
  // is surely too large here; fitting settles the case in between.
  if (significantDigits(x.units) + significantDigits(y.units) > kMostDigits + 1) {
    return std::nullopt;
  }
  // 1.2 * 0.5 is 12 * 5 = 60 with 2 places, that is 0.60.
  return fitting(x.units * y.units, x.places + y.places);
}

std::optional<Division> divide(const Decimal& x, const Decimal& y, int places) {
  if (y.isZero()) return std::nullopt;
  // x / y * 10^places = x.units * 10^shift / y.units.
  const int shift = y.places + places - x.places;
  // Only one side is scaled: a positive shift adds places to the dividend, a negative one to the
  // divisor. Example: 1 / 0.3 to 2 places has shift 1 + 2 - 0 = 3, so 1000 / 3 gives units 333,
  // the quotient 3.33.
  const std::optional<DecimalInteger> dividend =
      unitsAt(x, x.places + std::max(shift, 0));
  const std::optional<DecimalInteger> divisor = unitsAt(y, y.places + std::max(-shift, 0));
  if (!dividend || !divisor) return std::nullopt;
  const Decimal quotient{(*dividend / *divisor), places};
  // The remainder is x less y times the quotient, worked exactly: for 1 / 0.3 it is 1 - 0.999 =
  // 0.001, so divisor times quotient plus remainder is x.
  const std::optional<Decimal> product = multiply(y, quotient);
  if (!product) return std::nullopt;
  const std::optional<Decimal> remainder = subtract(x, *product);
  if (!remainder) return std::nullopt;
  return Division{quotient, *remainder};
}

int compare(const Decimal& x, const Decimal& y) {
  // Zeros of either sign flag compare equal, and differing signs decide at once.
  const int xSign = x.isZero() ? 0 : x.isNegative() ? -1 : 1;
  const int ySign = y.isZero() ? 0 : y.isNegative() ? -1 : 1;
  if (xSign != ySign) return xSign < ySign ? -1 : 1;
  if (xSign == 0) return 0;
  const DigitText xDigits(x.units);
  const DigitText yDigits(y.units);
  const Parts a = partsOf(xDigits.view(), x.places);
  const Parts b = partsOf(yDigits.view(), y.places);
  // The longer whole part is the larger; then digit by digit, the places
  // each with as many zeros after it as it needs.
  int byMagnitude = a.whole.size() != b.whole.size()
                        ? (a.whole.size() < b.whole.size() ? -1 : 1)
                        : a.whole.compare(b.whole);
  // With equal whole parts, the places are compared one by one, a missing place read as 0.
  // Example: 0.05 has one zero before its fraction "5" and 0.5 none, so 0 meets 5 and 0.05 is
  // smaller.
  if (byMagnitude == 0) {
    const auto leading = [](const Decimal& v, std::string_view digits) {
      return static_cast<std::size_t>(std::max(0, v.places - static_cast<int>(digits.size())));
    };
    // The places as written out: zeros the units do not show, then the
    // fraction's digits.
    const std::size_t aZeros = leading(x, xDigits.view());
    const std::size_t bZeros = leading(y, yDigits.view());
    const std::size_t length = std::max(aZeros + a.fraction.size(), bZeros + b.fraction.size());
    for (std::size_t i = 0; i < length && byMagnitude == 0; ++i) {
      const auto place = [i](std::size_t zeros, std::string_view fraction) {
        return i < zeros || i - zeros >= fraction.size() ? '0' : fraction[i - zeros];
      };
      const char p = place(aZeros, a.fraction);
      const char q = place(bZeros, b.fraction);
      byMagnitude = p == q ? 0 : p < q ? -1 : 1;
    }
  }
  // string_view::compare may return any size, so the result becomes -1, 0 or 1, and it is reversed
  // for negatives.
  const int order = byMagnitude < 0 ? -1 : byMagnitude > 0 ? 1 : 0;
  return xSign > 0 ? order : -order;
}

Decimal withoutTrailingZeros(const Decimal& x) {
  const DigitText digits(x.units);
  std::string_view kept = digits.view();
  int places = x.places;
  // At least one digit stays, and only places are dropped: 1.50 (150, 2 places) becomes 15 with 1
  // place, while 100 with no places stays.
  while (places > 0 && kept.size() > 1 && kept.back() == '0') {
    kept.remove_suffix(1);
    --places;
  }
  if (x.isZero()) places = 0;
  return {fromDigits(kept, !x.units.isNonNegative()), places};
}

Text sentenceText(const Decimal& x, std::string_view decimalMark) {
  const Decimal shortest = withoutTrailingZeros(x);
  const DigitText digits(shortest.units);
  const std::string_view all = digits.view();
  const auto places = static_cast<std::size_t>(shortest.places);
  Text text;
  if (shortest.isNegative()) text << '-';
  if (places == 0) return text << all;
  appendWithPoint(text, all, places, decimalMark);
  return text;
}

Text valueText(const Decimal& x, int zeros, std::string_view decimalMark) {
  const DigitText digits(x.units);
  const std::string_view all = digits.view();
  const auto places = static_cast<std::size_t>(x.places);
  Text text;
  if (places + static_cast<std::size_t>(zeros) == 0) {
    // As the dialogue writes a value: "0 " for zero, "-0" with the sign.
    if (x.isZero()) return text << (x.units.isNonNegative() ? "0 " : "0");
    return text << (x.units.isNonNegative() ? ' ' : '-') << all;
  }
  // The sign takes one character, a blank when non-negative. Example: units 1250, 2 places and
  // zeros 1 give " 12.500".
  text << (x.units.isNonNegative() ? ' ' : '-');
  appendWithPoint(text, all, places, decimalMark);
  for (int i = 0; i < zeros; ++i) text << '0';
  return text;
}

}  // namespace nines::check
