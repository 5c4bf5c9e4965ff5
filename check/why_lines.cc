#include "check/why_lines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "arith/text.h"

namespace nines::check {
namespace {

constexpr std::string_view kOffBy = "Your answer is off by {0}, a multiple of 9.";
constexpr std::string_view kOffByInUnits =
    "Your answer is off by {0}, which in units\nof {1} is {2}, a multiple of 9.";
constexpr std::string_view kNinesCannotSee = "Nines cannot see it, as with swapped digits.";
constexpr std::string_view kNeitherCanSee = "And of 11, so neither check can see it.";
constexpr std::string_view kSwapped =
    "That points to two digits {0} apart swapped:\nthe {1} and the {2}.";
constexpr std::string_view kSlidOneTooMany =
    "That is the right answer slid one place:\na zero too many.";
constexpr std::string_view kSlidOneTooFew =
    "That is the right answer slid one place:\na zero too few.";
constexpr std::string_view kSlidTooMany =
    "That is the right answer slid {0} places:\n{0} zeros too many.";
constexpr std::string_view kSlidTooFew =
    "That is the right answer slid {0} places:\n{0} zeros too few.";
constexpr std::string_view kPointMisplaced = "The digits are right; the point is misplaced.";
constexpr std::string_view kPointOfProduct =
    "A product has as many decimal places as its\nfactors together: {0} here.";
constexpr std::string_view kPointOfSum =
    "Line the points up: the answer has as many\nplaces as its longest number, {0} here.";
constexpr std::string_view kPointOfExpression =
    "Count each product's places and line the\npoints up: {0} decimal places here.";
constexpr std::string_view kPointOfQuotient =
    "Move both points until the divisor is whole,\nthen divide.";
constexpr std::string_view kDivisionOff =
    "Divisor times quotient plus remainder is off\nby a multiple of 9.";
constexpr std::string_view kRemainderTooLarge =
    "Your remainder is as large as the divisor:\nit must be smaller.";
constexpr std::string_view kRemainderTooLargeForPlaces =
    "Your remainder must be smaller than the\ndivisor times the quotient's last place, {0}.";
constexpr std::string_view kRemainderSign =
    "Your remainder must have the dividend's sign,\nor be 0.";
constexpr std::string_view kRightWhole =
    "Right as a whole number, but the division\ndoes not end: write r {0} after it.";
constexpr std::string_view kRightToOnePlace =
    "Right to 1 decimal place, but the division\ndoes not end: write r {0} after it.";
constexpr std::string_view kRightToPlaces =
    "Right to {0} decimal places, but the division\ndoes not end: write r {1} after it.";
constexpr std::string_view kRoundedWhole =
    "Right as a whole number, rounded; cut, it\nis {0} r {1}.";
constexpr std::string_view kRoundedToOnePlace =
    "Right to 1 decimal place, rounded; cut, it\nis {0} r {1}.";
constexpr std::string_view kRoundedToPlaces =
    "Right to {0} decimal places, rounded; cut,\nit is {1} r {2}.";

// How many places a division is worked to when looking for where it ends.
constexpr int kPlacesOfAnEnd = 30;

constexpr std::array<std::string_view, 18> kPlaceNames = {
    "millionths", "hundred-thousandths", "ten-thousandths", "thousandths", "hundredths",
    "tenths",     "units",               "tens",            "hundreds",    "thousands",
    "ten thousands", "hundred thousands", "millions", "ten millions", "hundred millions",
    "billions",   "ten billions",        "hundred billions"};
constexpr int kUnitsAt = 6;

Decimal magnitudeOf(const Decimal& x) { return {x.units.magnitude(), x.places}; }

// A number's digits without the zeros that end them, the point aside: 50,
// 5 and 0.05 all give "5".
std::string_view significantDigits(const DigitText& digits) {
  std::string_view kept = digits.view();
  while (kept.size() > 1 && kept.back() == '0') kept.remove_suffix(1);
  return kept;
}

// Whether `typed` has the digits and sign of `right` but not its value: a
// point, or zeros, in the wrong place.
bool digitsRightValueNot(const Decimal& typed, const Decimal& right) {
  if (right.isZero() || typed.isNegative() != right.isNegative() || sameNumber(typed, right)) {
    return false;
  }
  const DigitText a(typed.units);
  const DigitText b(right.units);
  return significantDigits(a) == significantDigits(b);
}

bool anyPoint(const Calculation& c) {
  const std::vector<Decimal> numbers = c.left.numbers();
  return c.answer.places > 0 || c.remainder.places > 0 ||
         std::any_of(numbers.begin(), numbers.end(), [](const Decimal& n) { return n.places > 0; });
}

// Where the answer's digits stand against the right ones: the right answer
// slid a number of places, as a zero dropped or added.
void printSlide(std::ostream& out, const Decimal& typed, const Decimal& right) {
  const int slid = static_cast<int>(DigitText(typed.units).view().size()) -
                   static_cast<int>(DigitText(right.units).view().size()) -
                   (typed.places - right.places);
  Text text;
  if (slid == 1) text << kSlidOneTooMany;
  if (slid == -1) text << kSlidOneTooFew;
  if (slid > 1) text.fill(kSlidTooMany, slid);
  if (slid < -1) text.fill(kSlidTooFew, -slid);
  out << (text << "\n");
}

// An error of 9 * d * 10^k, for one digit d, is what two neighbouring digits
// d apart leave when swapped at the places 10^k and 10^(k+1).
void printSwap(std::ostream& out, const Decimal& offBy, int places) {
  const std::optional<DecimalInteger> units = unitsAt(offBy, places);
  if (!units || units->isZero()) return;
  const DecimalInteger ninth = *units / 9;
  const DigitText digits(ninth);
  const std::string_view all = digits.view();
  if (all.find_first_not_of('0', 1) != std::string_view::npos) return;
  const int exponent = static_cast<int>(all.size()) - 1 - places;
  const std::string_view lower = placeName(exponent);
  const std::string_view upper = placeName(exponent + 1);
  if (lower.empty() || upper.empty()) return;
  out << (Text().fill(kSwapped, all.front(), lower, upper) << "\n");
}

void printOffBy(std::ostream& out, const Judgement& j) {
  Text text;
  if (j.places == 0) {
    text.fill(kOffBy, sentenceText(j.offBy));
  } else {
    const std::optional<DecimalInteger> units = unitsAt(j.offBy, j.places);
    if (!units) return;
    text.fill(kOffByInUnits, sentenceText(j.offBy), sentenceText({DecimalInteger(1), j.places}),
              DigitText(*units).view());
  }
  out << (text << "\n") << (j.elevensCloses ? kNeitherCanSee : kNinesCannotSee) << "\n";
}

// How a point is placed, for the kind of calculation it is.
void printPointRule(std::ostream& out, const Calculation& c, int places) {
  const std::optional<Operation> operation = c.operation();
  Text text;
  if (operation == Operation::multiply) {
    text.fill(kPointOfProduct, places);
  } else if (operation == Operation::divide) {
    text << kPointOfQuotient;
  } else if (operation) {
    text.fill(kPointOfSum, places);
  } else {
    text.fill(kPointOfExpression, places);
  }
  out << kPointMisplaced << "\n" << (text << "\n");
}

// A division whose remainder was left out, right to its places cut or
// rounded: the quotient alone does not say that the division goes on.
void printDecimalPlaces(std::ostream& out, const Calculation& c, const Judgement& j) {
  const int places = c.answer.places;
  const Text cut = sentenceText(j.right);
  const Text remainder = sentenceText(j.rightRemainder);
  Text text;
  if (sameNumber(c.answer, j.right)) {
    if (places == 0) text.fill(kRightWhole, remainder);
    if (places == 1) text.fill(kRightToOnePlace, remainder);
    if (places > 1) text.fill(kRightToPlaces, places, remainder);
    out << (text << "\n");
    return;
  }
  // Rounded, halves away from zero: one unit of the last place further out
  // when the remainder is at least half the divisor's worth of it.
  const std::vector<Decimal> ab = c.left.numbers();
  const std::optional<Decimal> twice =
      add(magnitudeOf(j.rightRemainder), magnitudeOf(j.rightRemainder));
  const Decimal unit{DecimalInteger(ab[0].isNegative() != ab[1].isNegative() ? -1 : 1), places};
  const std::optional<Decimal> rounded = add(j.right, unit);
  if (!twice || !rounded ||
      compare(*twice, {ab[1].units.magnitude(), ab[1].places + places}) < 0 ||
      !sameNumber(c.answer, *rounded)) {
    return;
  }
  if (places == 0) text.fill(kRoundedWhole, cut, remainder);
  if (places == 1) text.fill(kRoundedToOnePlace, cut, remainder);
  if (places > 1) text.fill(kRoundedToPlaces, places, cut, remainder);
  out << (text << "\n");
}

void printWhyDivision(std::ostream& out, const Calculation& c, const Judgement& j) {
  const std::vector<Decimal> ab = c.left.numbers();
  const int places = c.answer.places;
  if (j.ninesCloses) {
    if (!j.sidesMeet) {
      out << kDivisionOff << "\n" << (j.elevensCloses ? kNeitherCanSee : kNinesCannotSee) << "\n";
    }
    const Decimal bound{ab[1].units.magnitude(), ab[1].places + places};
    const bool tooLarge = compare(magnitudeOf(c.remainder), bound) >= 0;
    const bool sign = !c.remainder.isZero() &&
                      (ab[0].isZero() || c.remainder.isNegative() != ab[0].isNegative());
    if (tooLarge && places == 0) out << kRemainderTooLarge << "\n";
    if (tooLarge && places > 0) {
      out << (Text().fill(kRemainderTooLargeForPlaces, sentenceText(bound)) << "\n");
    }
    if (!tooLarge && sign) out << kRemainderSign << "\n";
  }
  if (anyPoint(c) && c.remainder.isZero()) {
    const std::optional<Division> exact = divide(ab[0], ab[1], kPlacesOfAnEnd);
    if (exact && exact->remainder.isZero() && digitsRightValueNot(c.answer, exact->quotient)) {
      printPointRule(out, c, 0);
    }
  }
  if (!c.remainderTyped) printDecimalPlaces(out, c, j);
}

}  // namespace

std::string_view placeName(int exponent) {
  const int index = exponent + kUnitsAt;
  if (index < 0 || index >= static_cast<int>(kPlaceNames.size())) return {};
  return kPlaceNames[static_cast<std::size_t>(index)];
}

void printWhyLines(std::ostream& out, const Calculation& c, const Judgement& j) {
  if (c.isDivision()) {
    printWhyDivision(out, c, j);
    return;
  }
  const bool point = anyPoint(c);
  const bool shifted = digitsRightValueNot(c.answer, j.right);
  if (j.ninesCloses) {
    printOffBy(out, j);
    if (shifted && !point) printSlide(out, c.answer, j.right);
    if (!shifted) printSwap(out, j.offBy, j.places);
  }
  if (shifted && point) printPointRule(out, c, j.right.places);
}

}  // namespace nines::check
