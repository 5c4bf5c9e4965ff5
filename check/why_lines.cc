#include "check/why_lines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "arith/text.h"

namespace nines::check {
namespace {

using po::counted;
using po::message;

/* xgettext:python-brace-format */
constexpr po::Message kOffBy = message("Your answer is off by {0}, a multiple of 9.");
constexpr po::Message kOffByInUnits =
    // TRANSLATORS: {0} is how far the answer is off, {1} the value of its
    // last decimal place (0.01), {2} how many of those it is off by.
    /* xgettext:python-brace-format */
    message("Your answer is off by {0}, which in units\nof {1} is {2}, a multiple of 9.");
constexpr po::Message kNinesCannotSee = message("Nines cannot see it, as with swapped digits.");
constexpr po::Message kNeitherCanSee = message("And of 11, so neither check can see it.");
constexpr po::Message kSwapped =
    // TRANSLATORS: {0} is a digit, {1} and {2} the names of two
    // neighbouring places, such as "tens" and "hundreds".
    /* xgettext:python-brace-format */
    message("That points to two digits {0} apart swapped:\nthe {1} and the {2}.");
constexpr po::CountedMessage kSlidTooMany = counted(
    "That is the right answer slid one place:\na zero too many.",
    "That is the right answer slid {0} places:\n{0} zeros too many.");
constexpr po::CountedMessage kSlidTooFew = counted(
    "That is the right answer slid one place:\na zero too few.",
    "That is the right answer slid {0} places:\n{0} zeros too few.");
constexpr po::Message kPointMisplaced = message("The digits are right; the point is misplaced.");
/* xgettext:python-brace-format */
constexpr po::Message kPointOfProduct =
    message("A product has as many decimal places as its\nfactors together: {0} here.");
/* xgettext:python-brace-format */
constexpr po::Message kPointOfSum =
    message("Line the points up: the answer has as many\nplaces as its longest number, {0} here.");
/* xgettext:python-brace-format */
constexpr po::Message kPointOfExpression =
    message("Count each product's places and line the\npoints up: {0} decimal places here.");
constexpr po::Message kPointOfQuotient =
    message("Move both points until the divisor is whole,\nthen divide.");
constexpr po::Message kDivisionOff =
    message("Divisor times quotient plus remainder is off\nby a multiple of 9.");
constexpr po::Message kRemainderTooLarge =
    message("Your remainder is as large as the divisor:\nit must be smaller.");
/* xgettext:python-brace-format */
constexpr po::Message kRemainderTooLargeForPlaces = message(
    "Your remainder must be smaller than the\ndivisor times the quotient's last place, {0}.");
constexpr po::Message kRemainderSign =
    message("Your remainder must have the dividend's sign,\nor be 0.");
/* xgettext:python-brace-format */
constexpr po::Message kRightWhole =
    message("Right as a whole number, but the division\ndoes not end: write r {0} after it.");
constexpr po::CountedMessage kRightToPlaces = counted(
    "Right to 1 decimal place, but the division\ndoes not end: write r {1} after it.",
    "Right to {0} decimal places, but the division\ndoes not end: write r {1} after it.");
/* xgettext:python-brace-format */
constexpr po::Message kRoundedWhole =
    message("Right as a whole number, rounded; cut, it\nis {0} r {1}.");
constexpr po::CountedMessage kRoundedToPlaces = counted(
    "Right to 1 decimal place, rounded; cut, it\nis {1} r {2}.",
    "Right to {0} decimal places, rounded; cut,\nit is {1} r {2}.");

// How many places a division is worked to when looking for where it ends.
constexpr int kPlacesOfAnEnd = 30;

// The places of a number's digits, from millionths to hundred billions, as
// a sentence names two neighbouring ones ("the tens and the hundreds").
constexpr std::array<po::Message, 18> kPlaceNames = {
    message("place", "millionths"), message("place", "hundred-thousandths"),
    message("place", "ten-thousandths"), message("place", "thousandths"),
    message("place", "hundredths"), message("place", "tenths"),
    message("place", "units"), message("place", "tens"), message("place", "hundreds"),
    message("place", "thousands"), message("place", "ten thousands"),
    message("place", "hundred thousands"), message("place", "millions"),
    message("place", "ten millions"), message("place", "hundred millions"),
    message("place", "billions"), message("place", "ten billions"),
    message("place", "hundred billions")};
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
void printSlide(std::ostream& out, const Decimal& typed, const Decimal& right, const Voice& voice) {
  const int slid = static_cast<int>(DigitText(typed.units).view().size()) -
                   static_cast<int>(DigitText(right.units).view().size()) -
                   (typed.places - right.places);
  const auto places = static_cast<unsigned long>(slid > 0 ? slid : -slid);
  out << (Text().fill(voice(slid > 0 ? kSlidTooMany : kSlidTooFew, places), places) << "\n");
}

// An error of 9 * d * 10^k, for one digit d, is what two neighbouring digits
// d apart leave when swapped at the places 10^k and 10^(k+1).
void printSwap(std::ostream& out, const Decimal& offBy, int places, const Voice& voice) {
  const std::optional<DecimalInteger> units = unitsAt(offBy, places);
  if (!units || units->isZero()) return;
  const DecimalInteger ninth = *units / 9;
  const DigitText digits(ninth);
  const std::string_view all = digits.view();
  if (all.find_first_not_of('0', 1) != std::string_view::npos) return;
  const int exponent = static_cast<int>(all.size()) - 1 - places;
  const std::optional<po::Message> lower = placeName(exponent);
  const std::optional<po::Message> upper = placeName(exponent + 1);
  if (!lower || !upper) return;
  out << (Text().fill(voice(kSwapped), all.front(), voice(*lower), voice(*upper)) << "\n");
}

// How far off the answer is, where that can be written out, and why nines
// cannot see it.
void printOffBy(std::ostream& out, const Judgement& j, const Voice& voice) {
  const std::string_view mark = voice.numbers().decimalMark;
  const std::optional<DecimalInteger> units =
      j.offBy ? unitsAt(*j.offBy, j.places) : std::nullopt;
  if (units && j.places == 0) {
    out << (Text().fill(voice(kOffBy), sentenceText(*j.offBy, mark)) << "\n");
  } else if (units) {
    out << (Text().fill(voice(kOffByInUnits), sentenceText(*j.offBy, mark),
                        sentenceText({DecimalInteger(1), j.places}, mark),
                        DigitText(*units).view())
            << "\n");
  }
  out << voice(j.elevensCloses ? kNeitherCanSee : kNinesCannotSee) << "\n";
}

// How a point is placed, for the kind of calculation it is.
void printPointRule(std::ostream& out, const Calculation& c, int places, const Voice& voice) {
  const std::optional<Operation> operation = c.operation();
  Text text;
  if (operation == Operation::multiply) {
    text.fill(voice(kPointOfProduct), places);
  } else if (operation == Operation::divide) {
    text << voice(kPointOfQuotient);
  } else if (operation) {
    text.fill(voice(kPointOfSum), places);
  } else {
    text.fill(voice(kPointOfExpression), places);
  }
  out << voice(kPointMisplaced) << "\n" << (text << "\n");
}

// A division whose remainder was left out, right to its places cut or
// rounded: the quotient alone does not say that the division goes on.
void printDecimalPlaces(std::ostream& out, const Calculation& c, const Judgement& j,
                        const Voice& voice) {
  const std::string_view mark = voice.numbers().decimalMark;
  const int places = c.answer.places;
  const auto count = static_cast<unsigned long>(places);
  const Text cut = sentenceText(j.right, mark);
  const Text remainder = sentenceText(j.rightRemainder, mark);
  Text text;
  if (sameNumber(c.answer, j.right)) {
    if (places == 0) text.fill(voice(kRightWhole), remainder);
    if (places > 0) text.fill(voice(kRightToPlaces, count), places, remainder);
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
  if (places == 0) text.fill(voice(kRoundedWhole), cut, remainder);
  if (places > 0) text.fill(voice(kRoundedToPlaces, count), places, cut, remainder);
  out << (text << "\n");
}

void printWhyDivision(std::ostream& out, const Calculation& c, const Judgement& j,
                      const Voice& voice) {
  const std::vector<Decimal> ab = c.left.numbers();
  const int places = c.answer.places;
  if (j.ninesCloses) {
    if (!j.sidesMeet) {
      out << voice(kDivisionOff) << "\n"
          << voice(j.elevensCloses ? kNeitherCanSee : kNinesCannotSee) << "\n";
    }
    const Decimal bound{ab[1].units.magnitude(), ab[1].places + places};
    const bool tooLarge = compare(magnitudeOf(c.remainder), bound) >= 0;
    const bool sign = !c.remainder.isZero() &&
                      (ab[0].isZero() || c.remainder.isNegative() != ab[0].isNegative());
    if (tooLarge && places == 0) out << voice(kRemainderTooLarge) << "\n";
    if (tooLarge && places > 0) {
      out << (Text().fill(voice(kRemainderTooLargeForPlaces),
                          sentenceText(bound, voice.numbers().decimalMark))
              << "\n");
    }
    if (!tooLarge && sign) out << voice(kRemainderSign) << "\n";
  }
  if (anyPoint(c) && c.remainder.isZero()) {
    const std::optional<Division> exact = divide(ab[0], ab[1], kPlacesOfAnEnd);
    if (exact && exact->remainder.isZero() && digitsRightValueNot(c.answer, exact->quotient)) {
      printPointRule(out, c, 0, voice);
    }
  }
  if (!c.remainderTyped) printDecimalPlaces(out, c, j, voice);
}

}  // namespace

std::optional<po::Message> placeName(int exponent) {
  const int index = exponent + kUnitsAt;
  if (index < 0 || index >= static_cast<int>(kPlaceNames.size())) return std::nullopt;
  return kPlaceNames[static_cast<std::size_t>(index)];
}

void printWhyLines(std::ostream& out, const Calculation& c, const Judgement& j,
                   const Voice& voice) {
  if (c.isDivision()) {
    printWhyDivision(out, c, j, voice);
    return;
  }
  const bool point = anyPoint(c);
  const bool shifted = digitsRightValueNot(c.answer, j.right);
  if (j.ninesCloses) {
    printOffBy(out, j, voice);
    if (shifted && !point) printSlide(out, c.answer, j.right, voice);
    if (!shifted && j.offBy) printSwap(out, *j.offBy, j.places, voice);
  }
  if (shifted && point) printPointRule(out, c, j.right.places, voice);
}

}  // namespace nines::check
