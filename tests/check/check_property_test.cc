// The verdicts of a checking session against arithmetic worked out with GMP
// on scaled integers: single operations on whole numbers and decimals,
// columns and expressions with parentheses, and long multiplications and
// divisions typed line by line. The answer is the right one or the right
// one changed by a known amount; the working is the true one or has one
// line changed. Right exactly when equal as numbers; nines finds an error
// exactly when the difference of the two sides (for a division, divisor
// times quotient plus remainder against the dividend), in units of the
// finest place, is not a multiple of 9; elevens, asked only when nines
// finds none in a wrong answer, likewise with 11. Working goes wrong at its
// first line that is none of the numbers still due.
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "gtest/gtest.h"
#include "check/calculation.h"
#include "check/check_session.h"
#include "check/judgement.h"

namespace nines::check {
namespace {

// A decimal as GMP works it: units of 10^-places.
struct Exact {
  mpz_class units;
  int places = 0;
};

mpz_class tenTo(int n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return power;
}

// x's units at `places`, at least x.places.
mpz_class at(const Exact& x, int places) { return x.units * tenTo(places - x.places); }

int compare(const Exact& x, const Exact& y) {
  const int places = std::max(x.places, y.places);
  return cmp(at(x, places), at(y, places));
}
bool same(const Exact& x, const Exact& y) { return compare(x, y) == 0; }

Exact sum(const Exact& x, const Exact& y, bool subtract) {
  const int places = std::max(x.places, y.places);
  const mpz_class b = at(y, places);
  return {at(x, places) + (subtract ? mpz_class(-b) : b), places};
}

Exact product(const Exact& x, const Exact& y) { return {x.units * y.units, x.places + y.places}; }

Exact magnitude(const Exact& x) { return {abs(x.units), x.places}; }

// x without the zeros that end its places.
Exact shortest(Exact x) {
  while (x.places > 0 && x.units % 10 == 0) {
    x.units /= 10;
    --x.places;
  }
  return x;
}

// x as typed, every place written: "-1234.50", "0.05"; with commas between
// the whole part's groups of three ("1,234.5"), or a bare point (".5"), if
// asked.
std::string typedText(const Exact& x, bool commas, bool barePoint) {
  std::string digits = mpz_class(abs(x.units)).get_str();
  const auto places = static_cast<std::size_t>(x.places);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - places);
  for (std::size_t end = whole.size(); commas && end > 3; end -= 3) whole.insert(end - 3, 1, ',');
  if (barePoint && whole == "0" && places > 0) whole.clear();
  std::string text = x.units < 0 ? "-" : "";
  text += whole;
  if (places > 0) text += "." + digits.substr(digits.size() - places);
  return text;
}

// x as a sentence writes it: "12.5", "-0.05", "0".
std::string sentence(const Exact& x) { return typedText(shortest(x), false, false); }

std::size_t digitsOf(const mpz_class& n) { return mpz_class(abs(n)).get_str().size(); }

// How many digits x takes as typed, a zero before its point included.
std::size_t typedDigits(const Exact& x) {
  return std::max(digitsOf(x.units), static_cast<std::size_t>(x.places) + 1);
}

// What a calculation is, for the lines that tell how to place a point.
enum class Shape { sum, product, expression, quotient };

// A calculation as typed, and its right answer.
struct Case {
  Shape shape = Shape::sum;
  Exact answer;
  Exact right;  // the left side's value, its places as it is written; of a
                // division, the quotient cut to the answer's places
  // Of a division: the dividend, the divisor, the remainder typed (0 when
  // none is) and the right one.
  Exact a, b, remainder, rightRemainder;
  bool remainderTyped = false;
  bool point = false;  // whether any number was typed with places
};

// Random calculations, built in place: the numbers and texts of one are
// kept for the next, so that a run allocates little (which is what a run
// under the sanitizers spends most on).
class Calculations {
 public:
  explicit Calculations(unsigned seed) : random_(seed) {}

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // 1 to `maxDigits` digits, either sign; now and then 0 or as many nines
  // as an operand may have.
  void number(mpz_class& n, int maxDigits) {
    const int kind = pick(0, 19);
    digits_.assign(1, static_cast<char>('1' + pick(0, 8)));
    if (kind == 0) digits_ = "0";
    if (kind == 1) digits_.assign(std::min<std::size_t>(maxDigits, kOperandDigits), '9');
    for (int i = pick(1, maxDigits); kind > 1 && i > 1; --i) {
      digits_ += static_cast<char>('0' + pick(0, 9));
    }
    mpz_set_str(n.get_mpz_t(), digits_.c_str(), 10);
    if (pick(0, 1)) n = -n;
  }

  // A number as number() makes one, with 0 to `maxPlaces` of its digits
  // after the point, zeros before them if it has too few.
  void decimal(Exact& x, int maxDigits, int maxPlaces) {
    number(x.units, maxDigits);
    x.places = pick(0, maxPlaces);
  }

  // The right value changed as a hand might change it: by 1, by a multiple
  // of 9, of 11 or of 99, two neighbouring digits swapped, a digit dropped,
  // or replaced by any number.
  void change(mpz_class& changed, const mpz_class& right) {
    const long times = pick(1, 1'000'000) * (pick(0, 1) ? 1L : -1L);
    const int kind = pick(0, 7);
    mpz_get_str(text_.data(), 10, right.get_mpz_t());
    char* const digits = text_.data() + (right < 0 ? 1 : 0);
    const std::size_t length = std::strlen(digits);
    const std::size_t at =
        static_cast<std::size_t>(pick(0, std::max(0, static_cast<int>(length) - 2)));
    if (kind == 0) changed = right;
    if (kind == 1) changed = right + (pick(0, 1) ? 1 : -1);
    if (kind == 2) changed = right + 9 * times;
    if (kind == 3) changed = right + 11 * times;
    if (kind == 4) changed = right + 99 * times;
    if (kind == 7) number(changed, static_cast<int>(kAnswerDigits));
    if (kind == 5 || kind == 6) {
      if (length < 2) {
        changed = right + 9;
        return;
      }
      if (kind == 5) std::swap(digits[at], digits[at + 1]);
      if (kind == 6) std::memmove(digits + at, digits + at + 1, length - at);
      mpz_set_str(changed.get_mpz_t(), text_.data(), 10);
    }
  }

  // The right answer as a hand might write it: its digits changed as
  // change() changes them, its sign turned, its point moved a place or two,
  // or right with zeros after its places added or dropped.
  void changeAnswer(Exact& changed, const Exact& right) {
    const int kind = pick(0, 10);
    changed = right;
    if (kind < 7) change(changed.units, right.units);
    if (kind == 10) changed.units = -right.units;
    if (kind == 7) {
      const int by = pick(0, 1) ? pick(1, 2) : -pick(1, 2);
      if (right.places + by >= 0) changed.places += by;
      if (right.places + by < 0) changed.units *= tenTo(-by);
    }
    if (kind == 8) changed = {right.units * 100, right.places + 2};
    if (kind == 9) changed = shortest(right);
    // The checking session refuses a calculation whose answer and right
    // answer, at the finer one's places, differ by more than it can hold.
    const int places = std::max(changed.places, right.places);
    if (typedDigits(changed) > kAnswerDigits || digitsOf(at(changed, places)) >= kMostDigits ||
        digitsOf(at(right, places)) >= kMostDigits) {
      changed = right;
    }
  }

  // The pieces of a line, numbers and marks, in order; line() writes them.
  void clear() { used_ = 0; }
  void add(std::string_view mark) { piece().mark = mark; }
  void add(const Exact& number) {
    Piece& p = piece();
    p.mark = {};
    p.number = number;
  }

  // Writes the pieces with blanks between them and numbers in any of their
  // spellings; a line too long for that, without. False when even that
  // is too long.
  bool line(std::string& text) {
    for (const bool plain : {false, true}) {
      text.clear();
      for (std::size_t i = 0; i < used_; ++i) {
        appendBlanks(text, plain);
        if (!pieces_[i].mark.empty()) {
          text += pieces_[i].mark;
          continue;
        }
        if (!plain && pieces_[i].number.units >= 0 && pick(0, 9) == 0) text += '+';
        text += typedText(pieces_[i].number, !plain && pick(0, 3) == 0, pick(0, 1) == 0);
      }
      appendBlanks(text, plain);
      if (text.size() <= kLineCharacters) return true;
    }
    return false;
  }

  // What the pieces make: one operation of two numbers, or an expression.
  Shape shape() const {
    const std::string_view mark = pieces_[1].mark;
    return numberCount() != 2 || parenthesized() ? Shape::expression
           : mark == "+" || mark == "-"          ? Shape::sum
                                                 : Shape::product;
  }
  std::size_t numberCount() const {
    return static_cast<std::size_t>(std::count_if(
        pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(used_),
        [](const Piece& p) { return p.mark.empty(); }));
  }
  bool parenthesized() const { return any([](const Piece& p) { return p.mark == "("; }); }
  bool anyPoint() const {
    return any([](const Piece& p) { return p.mark.empty() && p.number.places > 0; });
  }

  // What the pieces of an expression must be to keep every value it works
  // out well within the digits a value may have.
  struct Limits {
    int factors;    // in a product, at most
    int digits;     // of a number, at most
    int places;     // of a number, at most
    bool grouping;  // whether a factor may be a sum in parentheses (of
                    // products of two numbers at most, or one number alone,
                    // and no deeper)
  };

  // Adds a sum of `terms` products of numbers, a factor now and then a sum
  // in parentheses; returns its value.
  Exact sumOf(int terms, const Limits& limits) {
    Exact total = productOf(limits);
    for (int i = 1; i < terms; ++i) {
      const bool minus = pick(0, 1) == 1;
      add(minus ? "-" : "+");
      total = sum(total, productOf(limits), minus);
    }
    return total;
  }

 private:
  struct Piece {
    std::string_view mark;  // empty for a number
    Exact number;
  };

  Piece& piece() {
    if (used_ == pieces_.size()) pieces_.emplace_back();
    return pieces_[used_++];
  }

  template <typename Test>
  bool any(Test test) const {
    return std::any_of(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(used_), test);
  }

  // Adds none, one or two blanks or tabs; none for a line that must be
  // short.
  void appendBlanks(std::string& line, bool none) {
    const char blank = pick(0, 3) ? ' ' : '\t';
    if (!none) line.append(static_cast<std::size_t>(pick(0, 2)), blank);
  }

  Exact productOf(const Limits& limits) {
    Exact total = factorOf(limits);
    for (int i = pick(1, limits.factors); i > 1; --i) {
      add(pick(0, 1) ? "*" : "\u00d7");
      total = product(total, factorOf(limits));
    }
    return total;
  }

  Exact factorOf(const Limits& limits) {
    if (limits.grouping && pick(0, 3) == 0) {
      add("(");
      const Exact inner = sumOf(pick(1, 3), {2, limits.digits, limits.places, false});
      add(")");
      return inner;
    }
    Exact n;
    decimal(n, limits.digits, limits.places);
    add(n);
    return n;
  }

  std::mt19937 random_;
  std::string digits_;
  std::array<char, kAnswerDigits + 3> text_;
  std::vector<Piece> pieces_;
  std::size_t used_ = 0;
};

// The source of a test's calculations, seeded as GoogleTest seeds it; the
// seed is printed, to replay a run.
unsigned announcedSeed() {
  const int seed = ::testing::UnitTest::GetInstance()->random_seed();
  std::printf("Random seed %d (replay with --gtest_random_seed=%d)\n", seed, seed);
  return static_cast<unsigned>(seed);
}

// Whether `typed` has the digits and sign of `right`, which is not 0, but
// not its value: its point, or its zeros, out of place.
bool digitsOnlyRight(const Exact& typed, const Exact& right) {
  const auto significant = [](const Exact& x) {
    std::string digits = mpz_class(abs(x.units)).get_str();
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
  };
  return right.units != 0 && sgn(typed.units) == sgn(right.units) && !same(typed, right) &&
         significant(typed) == significant(right);
}

// What an error that is a multiple of 9, `units` of 10^-places, points to
// when it is 9 * d * 10^k for one digit d: two neighbouring digits d apart
// swapped at the places 10^k and 10^(k+1).
std::string swappedDigits(const mpz_class& units, int places) {
  static constexpr std::array<const char*, 18> kPlaces = {
      "millionths", "hundred-thousandths", "ten-thousandths", "thousandths", "hundredths",
      "tenths", "units", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands",
      "millions", "ten millions", "hundred millions", "billions", "ten billions",
      "hundred billions"};
  const std::string ninth = mpz_class(units / 9).get_str();
  const int lower = static_cast<int>(ninth.size()) - 1 - places + 6;
  if (ninth.find_first_not_of('0', 1) != std::string::npos || lower < 0 ||
      lower + 1 >= static_cast<int>(kPlaces.size())) {
    return "";
  }
  return "That points to two digits " + ninth.substr(0, 1) + " apart swapped:\nthe " +
         kPlaces[static_cast<std::size_t>(lower)] + " and the " +
         kPlaces[static_cast<std::size_t>(lower + 1)] + ".\n";
}

// The right answer slid some places: as many zeros too many or too few.
std::string slidAnswer(const Exact& answer, const Exact& right) {
  const long slid = static_cast<long>(mpz_class(abs(answer.units)).get_str().size()) -
                    static_cast<long>(mpz_class(abs(right.units)).get_str().size());
  const std::string many = slid > 0 ? "many" : "few";
  if (slid == 1 || slid == -1) {
    return "That is the right answer slid one place:\na zero too " + many + ".\n";
  }
  const std::string n = std::to_string(std::labs(slid));
  return "That is the right answer slid " + n + " places:\n" + n + " zeros too " + many + ".\n";
}

std::string pointRule(Shape shape, int places) {
  const std::string n = std::to_string(places);
  std::string text = "The digits are right; the point is misplaced.\n";
  if (shape == Shape::product) {
    return text + "A product has as many decimal places as its\nfactors together: " + n +
           " here.\n";
  }
  if (shape == Shape::sum) {
    return text + "Line the points up: the answer has as many\nplaces as its longest number, " + n +
           " here.\n";
  }
  if (shape == Shape::expression) {
    return text + "Count each product's places and line the\npoints up: " + n +
           " decimal places here.\n";
  }
  return text + "Move both points until the divisor is whole,\nthen divide.\n";
}

// A division's quotient with its remainder left out: right to its places
// when cut, or rounded, halves away from zero.
std::string cutOrRounded(const Case& c) {
  const int places = c.answer.places;
  const std::string right = places == 0 ? "Right as a whole number"
                            : places == 1
                                ? "Right to 1 decimal place"
                                : "Right to " + std::to_string(places) + " decimal places";
  const Exact unit{sgn(c.a.units) * sgn(c.b.units), places};
  if (same(c.answer, c.right)) {
    return right + ", but the division\ndoes not end: write r " + sentence(c.rightRemainder) +
           " after it.\n";
  }
  const Exact twice{2 * abs(c.rightRemainder.units), c.rightRemainder.places};
  if (same(c.answer, sum(c.right, unit, false)) &&
      compare(twice, {abs(c.b.units), c.b.places + places}) >= 0) {
    return right + (places > 1 ? ", rounded; cut,\nit is " : ", rounded; cut, it\nis ") +
           sentence(c.right) + " r " + sentence(c.rightRemainder) + ".\n";
  }
  return "";
}

// What the judgement of `c` says from the verdict of nines on, as
// arithmetic has it.
std::string predicted(const Case& c) {
  const bool division = c.shape == Shape::quotient;
  int places = 0;
  mpz_class error;
  if (division) {
    const Exact sides = sum(product(c.b, c.answer), c.remainder, false);
    places = std::max(sides.places, c.a.places);
    error = at(sides, places) - at(c.a, places);
  } else {
    places = std::max(c.right.places, c.answer.places);
    error = at(c.answer, places) - at(c.right, places);
  }
  const bool isRight =
      same(c.answer, c.right) && (!division || same(c.remainder, c.rightRemainder));
  const bool ninesSees = error % 9 != 0;
  const bool elevensSees = error % 11 != 0;
  std::string text = ninesSees ? "Casting out nines finds an error.\n"
                               : "Casting out nines finds no error.\n";
  if (!ninesSees && !isRight) {
    text += elevensSees ? "Casting out elevens finds an error.\n"
                        : "Casting out elevens finds no error.\n";
  }
  if (isRight) return text + "Your answer is right.\n";
  text += "Your answer is wrong: the answer is " + sentence(c.right);
  if (division) text += " r " + sentence(c.rightRemainder);
  text += ".\n";

  const std::string blindness = elevensSees ? "Nines cannot see it, as with swapped digits.\n"
                                            : "And of 11, so neither check can see it.\n";
  if (!division) {
    const bool shifted = digitsOnlyRight(c.answer, c.right);
    if (!ninesSees) {
      const mpz_class units = abs(error);
      text += "Your answer is off by " + sentence({units, places});
      text += places == 0 ? ", a multiple of 9.\n"
                          : ", which in units\nof " + sentence({1, places}) + " is " +
                                units.get_str() + ", a multiple of 9.\n";
      text += blindness;
      if (shifted && !c.point) text += slidAnswer(c.answer, c.right);
      if (!shifted) text += swappedDigits(units, places);
    }
    if (shifted && c.point) text += pointRule(c.shape, c.right.places);
    return text;
  }
  if (!ninesSees) {
    if (error != 0) {
      text += "Divisor times quotient plus remainder is off\nby a multiple of 9.\n" + blindness;
    }
    const Exact bound{abs(c.b.units), c.b.places + c.answer.places};
    if (compare(magnitude(c.remainder), bound) >= 0) {
      text += c.answer.places == 0
                  ? "Your remainder is as large as the divisor:\nit must be smaller.\n"
                  : "Your remainder must be smaller than the\ndivisor times the quotient's last "
                    "place, " + sentence(bound) + ".\n";
    } else if (c.remainder.units != 0 &&
               (c.a.units == 0 || sgn(c.remainder.units) != sgn(c.a.units))) {
      text += "Your remainder must have the dividend's sign,\nor be 0.\n";
    }
  }
  if (c.point && c.remainder.units == 0) {
    // Where the division ends, if it does within 30 places.
    mpz_class quotient, remainder;
    const mpz_class dividend = c.a.units * tenTo(c.b.places + 30 - c.a.places);
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(),
                c.b.units.get_mpz_t());
    if (remainder == 0 && digitsOnlyRight(c.answer, {quotient, 30})) {
      text += pointRule(Shape::quotient, 0);
    }
  }
  if (!c.remainderTyped) text += cutOrRounded(c);
  return text;
}

// What the judgement in `shown` says after its check lines: the verdict of
// nines, that of elevens if any, and all from the answer's verdict on.
std::string toldVerdicts(std::string_view shown) {
  const std::size_t nines = shown.find("\nCasting out nines finds ");
  const std::size_t elevens = shown.find("\nCasting out elevens finds ", nines);
  const std::size_t answer = shown.find("\nYour answer is ", nines);
  if (nines == std::string_view::npos || answer == std::string_view::npos) {
    return "no verdicts in\n" + std::string(shown);
  }
  const auto lineAt = [shown](std::size_t start) {
    return shown.substr(start, shown.find('\n', start) + 1 - start);
  };
  std::string told(lineAt(nines + 1));
  if (elevens != std::string_view::npos) told += lineAt(elevens + 1);
  told += shown.substr(answer + 1);
  return told;
}

// Reads and judges `line`, and compares what the judgement says with what
// arithmetic predicts for `c`.
void expectJudgement(const std::string& line, const Case& c, std::ostringstream& out) {
  const Reading reading = readCalculation(line);
  ASSERT_TRUE(std::holds_alternative<Calculation>(reading)) << line;
  const Calculation& calculation = std::get<Calculation>(reading);
  const std::optional<Judgement> judgement = judge(calculation);
  ASSERT_TRUE(judgement) << line;
  out.str("");
  printJudgement(out, calculation, *judgement);
  ASSERT_EQ(toldVerdicts(out.view()), predicted(c)) << line;
}

// The right answer of a division worked to `places` places: the quotient
// cut toward zero, and what remains.
void cutQuotient(Case& c, int places) {
  const int shift = c.b.places + places - c.a.places;
  c.right = {c.a.units * tenTo(std::max(shift, 0)) / (c.b.units * tenTo(std::max(-shift, 0))),
             places};
  c.rightRemainder = sum(c.a, product(c.b, c.right), true);
}

constexpr const char* kRemainderMarks[] = {"r", "R", "rem"};

TEST(CheckPropertyTest, SingleOperationsOnWholeNumbersAndDecimals) {
  Calculations source(announcedSeed());
  const char* const spellings[4][3] = {
      {"+", "+", "+"}, {"-", "-", "-"}, {"*", "\u00d7", "*"}, {"/", "\u00f7", ":"}};
  constexpr int kCount = 4'000;
  Case c;
  std::string line;
  std::ostringstream out;
  int checked = 0;
  for (int i = 0; i < kCount && !::testing::Test::HasFailure(); ++i) {
    const int op = i % 4;
    const int maxPlaces = source.pick(0, 1) ? 6 : 0;
    source.decimal(c.a, static_cast<int>(kOperandDigits), maxPlaces);
    source.decimal(c.b, static_cast<int>(kOperandDigits), maxPlaces);
    c.remainder = c.rightRemainder = {0, 0};
    c.remainderTyped = false;
    if (op < 3) {
      c.shape = op == 2 ? Shape::product : Shape::sum;
      c.right = op == 2 ? product(c.a, c.b) : sum(c.a, c.b, op == 1);
      source.changeAnswer(c.answer, c.right);
    } else {
      c.shape = Shape::quotient;
      if (c.b.units == 0) c.b.units = 7;
      // Now and then a division that ends, where a point put wrong keeps
      // the right digits.
      Exact quotient;
      source.decimal(quotient, 8, maxPlaces / 2);
      if (source.pick(0, 3) == 0 && digitsOf(c.b.units * quotient.units) <= kOperandDigits) {
        c.a = product(c.b, quotient);
      }
      const int places = source.pick(0, maxPlaces);
      cutQuotient(c, places);
      c.answer = c.right;
      c.remainder = c.rightRemainder;
      const Exact unit{1, places};
      const int kind = source.pick(0, 12);
      if (kind == 0) {  // one more in the quotient, one divisor less: the check still closes
        c.answer = sum(c.right, unit, false);
        c.remainder = sum(c.rightRemainder, product(c.b, unit), true);
      }
      if (kind == 1) c.remainder.units += 9;
      if (kind >= 2 && kind < 6) source.changeAnswer(c.answer, c.right);
      if (kind >= 6 && kind < 9) source.change(c.remainder.units, c.rightRemainder.units);
      if (kind == 10) c.answer = sum(c.right, {sgn(c.a.units) * sgn(c.b.units), places}, false);
      if (kind == 11) c.remainder = shortest(c.remainder);
      if (kind == 12) {  // its point moved, and the remainder left out or worked from it
        c.answer.places += c.answer.places > 0 && source.pick(0, 1) ? -1 : 1;
        if (source.pick(0, 1)) c.remainder = sum(c.a, product(c.b, c.answer), true);
      }
      if (c.answer.places != places) cutQuotient(c, c.answer.places);  // worked to other places
      // Left out, of a quotient cut or rounded, and now and then of one
      // with its point moved.
      c.remainderTyped = kind < 9 || kind >= 11 ? c.remainder.units != 0 || source.pick(0, 1)
                                                : false;
      if (!c.remainderTyped) c.remainder = {0, 0};
    }
    c.point = c.a.places > 0 || c.b.places > 0 || c.answer.places > 0 || c.remainder.places > 0;

    source.clear();
    source.add(c.a);
    source.add(spellings[op][source.pick(0, 2)]);
    source.add(c.b);
    source.add("=");
    source.add(c.answer);
    if (c.remainderTyped) {
      source.add(kRemainderMarks[source.pick(0, 2)]);
      source.add(c.remainder);
    }
    if (!source.line(line)) {
      --i;  // a quotient and remainder too long for one line: another instead
      continue;
    }
    expectJudgement(line, c, out);
    ++checked;
  }
  std::printf("Checked %d single operations\n", checked);
  EXPECT_EQ(checked, kCount);
}

TEST(CheckPropertyTest, ColumnsAndExpressionsWithParentheses) {
  Calculations source(announcedSeed());
  constexpr int kCount = 3'000;
  Case c;
  std::string line;
  std::ostringstream out;
  int checked = 0;
  for (int i = 0; i < kCount && !::testing::Test::HasFailure(); ++i) {
    const bool column = i % 2 == 0;
    source.clear();
    const int maxPlaces = source.pick(0, 1) ? (column ? 6 : 3) : 0;
    c.right = column ? source.sumOf(source.pick(2, 8), {1, 12, maxPlaces, false})
                     : source.sumOf(source.pick(1, 4), {3, 6, maxPlaces, true});
    if (source.numberCount() < 2) {
      --i;  // a number alone is no calculation
      continue;
    }
    c.shape = source.shape();
    source.changeAnswer(c.answer, c.right);
    source.add("=");
    source.add(c.answer);
    c.point = source.anyPoint();
    if (!source.line(line)) {
      --i;  // a line too long: another instead
      continue;
    }
    expectJudgement(line, c, out);
    ++checked;
  }
  std::printf("Checked %d columns and expressions\n", checked);
  EXPECT_EQ(checked, kCount);
}

// One number a piece of working calls for: a partial product, as it is and
// set in its place, with its digit; or a product, remainder or number
// brought down of a division, alike both ways.
struct Step {
  mpz_class value;
  mpz_class inPlace;
  int digit = 0;
};

// The steps of |a| * |b|, a partial product for each digit of |b| from its
// units up; or of |a| / |b|, from the shortest leading part of |a| not
// smaller than |b|: the product, the remainder and, while digits remain,
// the remainder with the next one brought down.
void stepsOf(const mpz_class& a, const mpz_class& b, bool division, std::vector<Step>& steps) {
  steps.clear();
  const std::string dividend = mpz_class(abs(a)).get_str();
  const std::string multiplier = mpz_class(abs(b)).get_str();
  if (!division) {
    for (std::size_t place = 0; place < multiplier.size(); ++place) {
      const int digit = multiplier[multiplier.size() - 1 - place] - '0';
      const mpz_class partial = abs(a) * digit;
      steps.push_back({partial, partial * tenTo(static_cast<int>(place)), digit});
    }
    return;
  }
  if (abs(a) < abs(b)) return;
  std::size_t next = 0;
  mpz_class part = 0;
  while (part < abs(b)) part = part * 10 + (dividend[next++] - '0');
  for (;;) {
    const mpz_class product = abs(b) * mpz_class(part / abs(b));
    steps.push_back({product, product});
    part -= product;
    steps.push_back({part, part});
    if (next == dividend.size()) return;
    part = part * 10 + (dividend[next++] - '0');
    steps.push_back({part, part});
  }
}

// A line of working as typed: its digits, then as many zeros, typed as
// zeros or as dots or dashes.
struct PaperLine {
  std::string digits;
  int zeros = 0;

  mpz_class value() const { return mpz_class(digits, 10) * tenTo(zeros); }
};

// The line at which working goes wrong, 0 when it is right: the first line
// that is none of the steps still due, as it is or set in its place; else
// the = line after them when a partial product other than 0 is left out
// (the first such is `missing`) or the answer is wrong.
std::size_t wrongLine(const std::vector<Step>& steps, const std::vector<PaperLine>& lines,
                      bool division, bool answerRight, std::optional<std::size_t>& missing) {
  std::size_t due = 0;
  const auto leftOut = [&](std::size_t end) {
    for (std::size_t k = due; k < end && !division; ++k) {
      if (steps[k].value != 0 && !missing) missing = k;
    }
  };
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const mpz_class value = lines[line].value();
    std::size_t k = due;
    while (k < steps.size() && value != steps[k].value && value != steps[k].inPlace) ++k;
    if (k == steps.size()) return line + 1;
    leftOut(k);
    due = k + 1;
  }
  leftOut(steps.size());
  return missing || !answerRight ? lines.size() + 1 : 0;
}

TEST(CheckPropertyTest, LongWorkingGoesWrongAtItsFirstLineNotDue) {
  Calculations source(announcedSeed());
  constexpr int kCount = 3'000;
  std::vector<Step> steps;
  std::vector<PaperLine> paper;
  Case c;
  std::string line, input, expected;
  int checked = 0;
  for (int i = 0; i < kCount && !::testing::Test::HasFailure(); ++i) {
    const bool division = i % 2 == 1;
    source.number(c.a.units, division ? 30 : 20);
    source.number(c.b.units, division ? 10 : 12);
    if (division && c.b.units == 0) c.b.units = 7;
    if (division && source.pick(0, 7) == 0) c.a.units = c.b.units * source.pick(-12, 12);  // ends
    stepsOf(c.a.units, c.b.units, division, steps);

    // The true working: a partial product as it is or set in its place
    // (one of 0 now and then left out); a division's numbers, now and then
    // one left out.
    paper.clear();
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (division ? source.pick(0, 3) == 0 : steps[k].value == 0 && source.pick(0, 1)) continue;
      const bool inPlace = !division && source.pick(0, 1);
      paper.push_back({(inPlace ? steps[k].inPlace : steps[k].value).get_str(), 0});
      for (int zeros = inPlace ? static_cast<int>(k) : 0;
           zeros > 0 && paper.back().digits.size() > 1 && source.pick(0, 1); --zeros) {
        paper.back().digits.pop_back();  // a zero of its place, typed as a dot or dash
        ++paper.back().zeros;
      }
    }
    // Then a line changed: a digit, shifted a place, dropped, doubled or
    // two neighbouring digits swapped; or the answer changed.
    const int kind = source.pick(0, 6);
    if (kind < 6 && !paper.empty()) {
      const auto at = static_cast<std::size_t>(source.pick(0, static_cast<int>(paper.size()) - 1));
      const auto place = paper.begin() + static_cast<std::ptrdiff_t>(at);
      PaperLine& changed = paper[at];
      std::string& digits = changed.digits;
      const auto digit =
          static_cast<std::size_t>(source.pick(0, static_cast<int>(digits.size()) - 1));
      switch (kind) {
        case 1:
          digits[digit] = static_cast<char>('0' + (digits[digit] - '0' + source.pick(1, 9)) % 10);
          break;
        case 2:  // up or down a place
          if (source.pick(0, 1) || digits.size() == 1) {
            ++changed.zeros;
          } else if (changed.zeros > 0) {
            --changed.zeros;
          } else {
            digits.pop_back();
          }
          break;
        case 3: paper.erase(place); break;
        case 4: paper.insert(place, changed); break;
        case 5:  // with the next, or the last with the one before
          if (digits.size() > 1) {
            const std::size_t left = std::min(digit, digits.size() - 2);
            std::swap(digits[left], digits[left + 1]);
          }
          break;
      }
    }

    // The answer: right, or (one kind in seven) changed, or of a division
    // with its remainder left out.
    c.shape = division ? Shape::quotient : Shape::product;
    c.rightRemainder = {0, 0};
    if (division) {
      mpz_tdiv_qr(c.right.units.get_mpz_t(), c.rightRemainder.units.get_mpz_t(),
                  c.a.units.get_mpz_t(), c.b.units.get_mpz_t());
    } else {
      c.right.units = c.a.units * c.b.units;
    }
    c.answer = c.right;
    c.remainder = c.rightRemainder;
    const int answerKind = kind == 6 ? source.pick(0, 2) : -1;
    if (answerKind == 0 || (answerKind >= 0 && !division)) {
      source.change(c.answer.units, c.right.units);
    }
    if (answerKind == 1 && division) source.change(c.remainder.units, c.rightRemainder.units);
    if (answerKind == 2 && division) c.remainder = {0, 0};
    c.remainderTyped =
        division && (c.remainder.units != 0 || (answerKind != 2 && source.pick(0, 1)));

    // The session: the start, the lines, the answer.
    source.clear();
    source.add(c.a);
    source.add(division ? (source.pick(0, 1) ? "/" : "\u00f7")
                        : (source.pick(0, 1) ? "*" : "\u00d7"));
    source.add(c.b);
    source.line(input);
    input += '\n';
    for (const PaperLine& typed : paper) {
      if (source.pick(0, 9) == 0) input += '-';  // a sign is set aside
      input += typed.digits;
      input.append(static_cast<std::size_t>(typed.zeros), source.pick(0, 1) ? '.' : '-');
      input += '\n';
    }
    source.clear();
    source.add("=");
    source.add(c.answer);
    if (c.remainderTyped) {
      source.add(kRemainderMarks[source.pick(0, 2)]);
      source.add(c.remainder);
    }
    source.line(line);
    input += line + '\n';
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runCheckSession(in, out, err), 0) << input;
    const std::string_view shown = out.view();

    // The verdicts on the answer, then on the working.
    const bool answerRight = same(c.answer, c.right) && same(c.remainder, c.rightRemainder);
    std::optional<std::size_t> missing;
    const std::size_t wrong = wrongLine(steps, paper, division, answerRight, missing);
    const std::size_t working = shown.find("\nYour working ");
    ASSERT_NE(working, std::string_view::npos) << input << shown;
    ASSERT_EQ(toldVerdicts(shown.substr(0, working + 1)), predicted(c)) << input;
    std::string_view told = shown.substr(working + 1, shown.rfind("\n> ") - working - 1);
    if (wrong == 0) {
      expected = "Your working is right.\n";
    } else {
      expected = "Your working goes wrong at line " + std::to_string(wrong) + ".\n";
    }
    if (wrong > 0 && wrong <= paper.size()) {
      told = told.substr(0, told.find('\n') + 1);  // what it should be is the program's guess
    } else if (missing) {
      const Step& left = steps[*missing];
      expected += "The line for " + mpz_class(abs(c.a.units)).get_str() + " \u00d7 " +
                  std::to_string(left.digit) + " = " + left.value.get_str() + " is missing.\n";
    } else if (wrong > 0) {
      expected += "It should be = " + sentence(c.right) +
                  (division ? " r " + sentence(c.rightRemainder) : std::string()) + ".\n";
      expected += predicted(c).starts_with("Casting out nines finds an error.")
                      ? "Nines on that line alone finds the error.\n"
                      : "Nines on that line alone misses the error.\n";
    }
    ASSERT_EQ(told, expected) << input;
    ++checked;
  }
  std::printf("Checked %d pieces of long multiplication and division\n", checked);
  EXPECT_EQ(checked, kCount);
}

}  // namespace
}  // namespace nines::check
