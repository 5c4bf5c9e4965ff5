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

using po::message;

constexpr po::Message kNinesFindAnError = message("Casting out nines finds an error.");
constexpr po::Message kNinesFindNoError = message("Casting out nines finds no error.");
constexpr po::Message kElevensHeading = message("Casting out elevens (units +, tens -, ...):");
constexpr po::Message kElevensHeadingLinedUp = message(
    "Casting out elevens, the points lined up\n(last place +, the one before -, ...):");
constexpr po::Message kElevensFindAnError = message("Casting out elevens finds an error.");
constexpr po::Message kElevensFindNoError = message("Casting out elevens finds no error.");
constexpr po::Message kRight = message("Your answer is right.");
/* xgettext:python-brace-format */
constexpr po::Message kWrong = message("Your answer is wrong: the answer is {0}.");
constexpr po::Message kWrongDivision =
    // TRANSLATORS: {0} is the quotient, {1} the remainder.
    /* xgettext:python-brace-format */
    message("Your answer is wrong: the answer is {0} r {1}.");
constexpr po::Message kFirstOperand = message("The first operand is:");
constexpr po::Message kSecondOperand = message("The second operand is:");
constexpr po::Message kYourQuotient = message("Your quotient is:");
constexpr po::Message kWithARemainder = message("with a remainder of:");
constexpr po::Message kYourAnswer = message("Your answer is:");
constexpr po::Message kTheNumbers = message("The numbers are:");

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
                    int modulus, const Voice& voice) {
  const session::CheckWords& words = voice.checkWords();
  const std::optional<Operation> operation = c.operation();
  if (!operation) {
    const std::vector<int> left(r.begin(), r.end() - 1);
    out << (session::combinedCheck(c.left.residueShape(left).view(), c.left.combined(left),
                                   c.left.reduce(left, modulus), modulus, words)
            << ".\n");
    return;
  }
  switch (*operation) {
    case Operation::add: out << (session::sumCheck(r[0], r[1], modulus, words) << ".\n"); return;
    case Operation::subtract:
      out << (session::differenceCheck(r[0], r[1], modulus, words) << ".\n");
      return;
    case Operation::multiply:
      out << (session::productCheck(r[0], r[1], modulus, words) << ".\n");
      return;
    case Operation::divide:
      out << ",\n" << session::divisionCheck(r[0], r[1], r[2], r[3], modulus, words).text << "\n";
      return;
  }
}

// The four digits of casting out nines drawn as the language's schools draw
// them: `a` and `b` the operands' (a division's divisor and quotient),
// `combined` theirs combined and cast out, `answer` the answer's (a
// division's dividend). Nothing for a language that draws none.
void printCross(std::ostream& out, Cross cross, int a, int b, int combined, int answer) {
  Text text;
  switch (cross) {
    case Cross::none: return;
    case Cross::grid:
      text.fill("\n  {0} | {1}\n ---+---\n  {2} | {3}\n", a, b, combined, answer);
      break;
    case Cross::saltire:
      text.fill("\n  \\ {0} /\n {1} \\ / {2}\n   / \\\n  / {3} \\\n", a, combined, answer, b);
      break;
    case Cross::plus:
      text.fill("\n     {0}\n     |\n {1} --+-- {2}\n     |\n     {3}\n", combined, a, b, answer);
      break;
  }
  out << text;
}

// A label on its own line, then a value on its own and its nines chain,
// which ends without a line end.
void printWithNines(std::ostream& out, std::string_view label, const Decimal& x,
                    const Voice& voice) {
  out << (Text() << label << "\n" << valueText(x, 0, voice.numbers().decimalMark) << "\n");
  x.units.printProofChain(out, x.units);
}

void printNinesCheck(std::ostream& out, const Calculation& c, const std::vector<Shown>& shown,
                     const Voice& voice) {
  const std::string_view mark = voice.numbers().decimalMark;
  if (c.operation()) {
    out << "\n";
    printWithNines(out, voice(kFirstOperand), shown[0].number, voice);
    out << "\n\n";
    printWithNines(out, voice(kSecondOperand), shown[1].number, voice);
    out << "\n\n";
    if (c.isDivision()) {
      printWithNines(out, voice(kYourQuotient), c.answer, voice);
      out << "\n\n";
      printWithNines(out, voice(kWithARemainder), c.remainder, voice);
    } else {
      printWithNines(out, voice(kYourAnswer), c.answer, voice);
    }
  } else {
    out << "\n" << voice(kTheNumbers) << "\n";
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
      if (i > 0) out << "\n";
      out << (valueText(shown[i].number, 0, mark) << "\n");
      shown[i].number.units.printProofChain(out, shown[i].number.units);
    }
    out << "\n\n";
    printWithNines(out, voice(kYourAnswer), c.answer, voice);
  }
  const std::vector<int> r = residuesOf(shown, kNines);
  printCheckLine(out, c, r, kNines, voice);
  if (!c.operation()) return;
  // A division's cross holds its divisor's and quotient's digits where the
  // operands' stand, and its dividend's where the answer's does.
  if (c.isDivision()) {
    printCross(out, voice.cross(), r[1], r[2], (r[1] * r[2] + r[3]) % kNines, r[0]);
  } else {
    printCross(out, voice.cross(), r[0], r[1], c.left.reduce({r[0], r[1]}, kNines), r[2]);
  }
}

// The typed numbers again, lined up at their points, each with its elevens
// chain, and the check line.
void printElevensCheck(std::ostream& out, const Calculation& c, const Judgement& j,
                       const std::vector<Shown>& shown, const Voice& voice) {
  out << "\n" << voice(j.places > 0 ? kElevensHeadingLinedUp : kElevensHeading);
  for (const Shown& s : shown) {
    out << "\n" << valueText(s.number, s.shift, voice.numbers().decimalMark) << "\n"
        << elevensChain(s.number.units, s.shift);
  }
  printCheckLine(out, c, residuesOf(shown, kElevens), kElevens, voice);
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
    if (const std::optional<Decimal> error = subtract(c.answer, j.right)) {
      j.offBy = Decimal{error->units.magnitude(), error->places};
    }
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

void printJudgement(std::ostream& out, const Calculation& c, const Judgement& j,
                    const Voice& voice) {
  const std::vector<Shown> shown = shownNumbers(c, j);
  printNinesCheck(out, c, shown, voice);
  out << "\n" << voice(j.ninesCloses ? kNinesFindNoError : kNinesFindAnError) << "\n";
  if (j.ninesCloses && !j.isRight) {
    printElevensCheck(out, c, j, shown, voice);
    out << "\n" << voice(j.elevensCloses ? kElevensFindNoError : kElevensFindAnError) << "\n";
  }
  if (j.isRight) {
    out << voice(kRight) << "\n";
    return;
  }
  const std::string_view mark = voice.numbers().decimalMark;
  Text wrong;
  if (c.isDivision()) {
    wrong.fill(voice(kWrongDivision), sentenceText(j.right, mark),
               sentenceText(j.rightRemainder, mark));
  } else {
    wrong.fill(voice(kWrong), sentenceText(j.right, mark));
  }
  out << (wrong << "\n");
  printWhyLines(out, c, j, voice);
}

}  // namespace nines::check
