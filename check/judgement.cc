#include "check/judgement.h"

#include <string_view>

#include "arith/decimal_integer.h"
#include "arith/text.h"
#include "check/elevens.h"
#include "check/why_lines.h"
#include "session/check_lines.h"

namespace nines::check {
namespace {

using session::kElevens;
using session::kNines;

constexpr std::string_view kNinesFindAnError = "Casting out nines finds an error.";
constexpr std::string_view kNinesFindNoError = "Casting out nines finds no error.";
constexpr std::string_view kElevensHeading = "Casting out elevens (units +, tens -, ...):";
constexpr std::string_view kElevensHeadingLinedUp =
    "Casting out elevens, the points lined up\n(last place +, the one before -, ...):";
constexpr std::string_view kElevensFindAnError = "Casting out elevens finds an error.";
constexpr std::string_view kElevensFindNoError = "Casting out elevens finds no error.";
constexpr std::string_view kRight = "Your answer is right.";
constexpr std::string_view kWrong = "Your answer is wrong: the answer is {0}.";
constexpr std::string_view kWrongDivision = "Your answer is wrong: the answer is {0} r {1}.";
constexpr std::string_view kTheNumbers = "\nThe numbers are:\n";

// The two sides the checks compare: the left side against the answer, or
// for a division, divisor times quotient plus remainder against the
// dividend.
struct CheckForm {
  Expression left;
  Decimal answer;
};

CheckForm checkFormOf(const Calculation& c) {
  if (!c.isDivision()) return {c.left, c.answer};
  using Kind = Expression::Kind;
  const std::vector<Decimal> ab = c.left.numbers();
  CheckForm form{{}, ab[0]};
  const std::size_t b = form.left.add(Expression::Node::of(ab[1]));
  const std::size_t q = form.left.add(Expression::Node::of(c.answer));
  const std::size_t product = form.left.add(Expression::Node::of(Kind::product, {b, q}));
  const std::size_t r = form.left.add(Expression::Node::of(c.remainder));
  form.left.add(Expression::Node::of(Kind::sum, {product, r}));
  return form;
}

// Every number as typed, left to right, with the zeros that line it up at
// the checks' finest place.
struct Shown {
  Decimal number;
  int shift;
};

std::vector<Shown> shownNumbers(const Calculation& c, const Judgement& j) {
  const std::vector<Decimal> left = c.left.numbers();
  if (c.isDivision()) {
    // The check form's numbers are the divisor, quotient and remainder.
    return {{left[0], j.answerShift},
            {left[1], j.shifts[0]},
            {c.answer, j.shifts[1]},
            {c.remainder, j.shifts[2]}};
  }
  std::vector<Shown> shown;
  for (std::size_t i = 0; i < left.size(); ++i) shown.push_back({left[i], j.shifts[i]});
  shown.push_back({c.answer, j.answerShift});
  return shown;
}

std::vector<int> residuesOf(const std::vector<Shown>& shown, int modulus) {
  std::vector<int> residues;
  for (const Shown& s : shown) residues.push_back(residueOf(s.number, modulus, s.shift));
  return residues;
}

// The check line after the last chain, ending its line: the residues of the
// numbers (the answer's last) combined as the calculation combines them.
void printCheckLine(std::ostream& out, const Calculation& c, const std::vector<int>& r,
                    int modulus) {
  const std::optional<Operation> operation = c.operation();
  if (!operation) {
    const std::vector<int> left(r.begin(), r.end() - 1);
    out << (session::combinedCheck(c.left.residueShape(left).view(), c.left.combined(left),
                                   c.left.reduce(left, modulus), modulus)
            << ".\n");
    return;
  }
  switch (*operation) {
    case Operation::add: out << (session::sumCheck(r[0], r[1], modulus) << ".\n"); return;
    case Operation::subtract:
      out << (session::differenceCheck(r[0], r[1], modulus) << ".\n");
      return;
    case Operation::multiply: out << (session::productCheck(r[0], r[1], modulus) << ".\n"); return;
    case Operation::divide:
      out << ",\n" << session::divisionCheck(r[0], r[1], r[2], r[3], modulus).text << "\n";
      return;
  }
}

// A value on its own line, then its nines chain, which ends without a line
// end.
void printWithNines(std::ostream& out, const Decimal& x) {
  out << (valueText(x) << "\n");
  x.units.printProofChain(out, x.units);
}

void printNinesCheck(std::ostream& out, const Calculation& c, const std::vector<Shown>& shown) {
  if (c.operation()) {
    out << "\nThe first operand is:\n";
    printWithNines(out, shown[0].number);
    out << "\n\nThe second operand is:\n";
    printWithNines(out, shown[1].number);
    if (c.isDivision()) {
      out << "\n\nYour quotient is:\n";
      printWithNines(out, c.answer);
      out << "\n\nwith a remainder of:\n";
      printWithNines(out, c.remainder);
    } else {
      out << "\n\nYour answer is:\n";
      printWithNines(out, c.answer);
    }
  } else {
    out << kTheNumbers;
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
      if (i > 0) out << "\n";
      printWithNines(out, shown[i].number);
    }
    out << "\n\nYour answer is:\n";
    printWithNines(out, c.answer);
  }
  printCheckLine(out, c, residuesOf(shown, kNines), kNines);
}

// The typed numbers again, lined up at their points, each with its elevens
// chain, and the check line.
void printElevensCheck(std::ostream& out, const Calculation& c, const Judgement& j,
                       const std::vector<Shown>& shown) {
  out << "\n" << (j.places > 0 ? kElevensHeadingLinedUp : kElevensHeading);
  for (const Shown& s : shown) {
    out << "\n" << valueText(s.number, s.shift) << "\n" << elevensChain(s.number.units, s.shift);
  }
  printCheckLine(out, c, residuesOf(shown, kElevens), kElevens);
}

}  // namespace

std::optional<Judgement> judge(const Calculation& c) {
  Judgement j;
  if (c.isDivision()) {
    const std::vector<Decimal> ab = c.left.numbers();
    const std::optional<Division> d = divide(ab[0], ab[1], c.answer.places);
    if (!d) return std::nullopt;
    j.right = d->quotient;
    j.rightRemainder = d->remainder;
    j.isRight = sameNumber(c.answer, j.right) && sameNumber(c.remainder, j.rightRemainder);
    // A quotient too long for its product to be worked out is far from the
    // dividend.
    const std::optional<Decimal> product = multiply(ab[1], c.answer);
    const std::optional<Decimal> sides = product ? add(*product, c.remainder) : std::nullopt;
    j.sidesMeet = sides && sameNumber(*sides, ab[0]);
  } else {
    const std::optional<Decimal> value = c.left.value();
    if (!value) return std::nullopt;
    j.right = *value;
    j.isRight = sameNumber(c.answer, j.right);
    const std::optional<Decimal> error = subtract(c.answer, j.right);
    if (!error) return std::nullopt;
    j.offBy = error->isNegative() ? Decimal{error->units.magnitude(), error->places} : *error;
  }
  const CheckForm form = checkFormOf(c);
  j.places = std::max(form.left.places(), form.answer.places);
  j.shifts = form.left.alignment(j.places);
  j.answerShift = j.places - form.answer.places;
  j.ninesCloses = form.left.reduce(form.left.residues(kNines, j.shifts), kNines) ==
                  residueOf(form.answer, kNines, j.answerShift);
  j.elevensCloses = form.left.reduce(form.left.residues(kElevens, j.shifts), kElevens) ==
                    residueOf(form.answer, kElevens, j.answerShift);
  return j;
}

void printJudgement(std::ostream& out, const Calculation& c, const Judgement& j) {
  const std::vector<Shown> shown = shownNumbers(c, j);
  printNinesCheck(out, c, shown);
  out << "\n" << (j.ninesCloses ? kNinesFindNoError : kNinesFindAnError) << "\n";
  if (j.ninesCloses && !j.isRight) {
    printElevensCheck(out, c, j, shown);
    out << "\n" << (j.elevensCloses ? kElevensFindNoError : kElevensFindAnError) << "\n";
  }
  if (j.isRight) {
    out << kRight << "\n";
    return;
  }
  Text wrong;
  if (c.isDivision()) {
    wrong.fill(kWrongDivision, sentenceText(j.right), sentenceText(j.rightRemainder));
  } else {
    wrong.fill(kWrong, sentenceText(j.right));
  }
  out << (wrong << "\n");
  printWhyLines(out, c, j);
}

}  // namespace nines::check
