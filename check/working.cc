#include "check/working.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "arith/text.h"
#include "check/decimal.h"
#include "check/judgement.h"
#include "session/check_lines.h"

namespace nines::check {
namespace {

using Kind = Working::Step::Kind;
using session::kNines;

constexpr std::string_view kIntroductionOfProduct =
    "Long multiplication of {0} by {1}: type\neach partial product a line, for the digits\n"
    "of {1} from its units up, then = and the\nanswer.\n";
constexpr std::string_view kIntroductionOfQuotient =
    "Long division of {0} by {1}: type the\nnumbers you write under {0} a line each,\n"
    "then = and the answer, as Q r R.\n";
constexpr std::string_view kPrompt = "\nline {0}> ";
constexpr std::string_view kLineByLine = "\nYour working, line by line:\n";
constexpr std::string_view kLine = "\nLine {0}: {1}\n";
constexpr std::string_view kWrongLine = "\nLine {0}, for {1}:\n";
constexpr std::string_view kLineTooMany = "\nLine {0}, after the last one due:\n";
constexpr std::string_view kAnswerLine = "\nLine {0}, the answer:\n";
constexpr std::string_view kLaterLines = "The lines after it are not looked at.\n";
constexpr std::string_view kWorkingRight = "Your working is right.";
constexpr std::string_view kWorkingWrong = "Your working goes wrong at line {0}.";
constexpr std::string_view kShouldBe = "It should be {0} = {1}.";
constexpr std::string_view kShouldBeInPlace = "It should be {0} = {1}, or {2}\nset in its place.";
constexpr std::string_view kNoLineDue = "Every line is there before it: = and the\nanswer come next.";
constexpr std::string_view kMissing = "The line for {0} = {1} is missing.";
constexpr std::string_view kAnswerShouldBe = "It should be = {0}.";
constexpr std::string_view kQuotientShouldBe = "It should be = {0} r {1}.";
constexpr std::string_view kNinesAloneFinds = "Nines on that line alone finds the error.";
constexpr std::string_view kNinesAloneMisses = "Nines on that line alone misses the error.";
constexpr std::string_view kTimes = " \u00d7 ";
constexpr std::string_view kMinus = " \u2212 ";
constexpr std::string_view kBroughtDown = "{0} with {1} brought down";

Text digits(const DecimalInteger& x) { return Text() << DigitText(x).view(); }

// What a step is: "9866 × 6" (or "9866 × 60" set in its place), "168 × 5",
// "986 − 840", "146 with 6 brought down".
Text describe(const Working::Step& step, bool inPlace) {
  Text text;
  switch (step.kind) {
    case Kind::partialProduct:
      text << digits(step.first) << kTimes << digits(step.second);
      for (int i = 0; inPlace && i < step.place; ++i) text << '0';
      return text;
    case Kind::product: return text << digits(step.first) << kTimes << digits(step.second);
    case Kind::remainder: return text << digits(step.first) << kMinus << digits(step.second);
    case Kind::broughtDown: return text.fill(kBroughtDown, digits(step.first), digits(step.second));
  }
  return text;
}

// The check line of a step: its parts' residues combined as it combines
// them. No line end.
Text stepCheck(const Working::Step& step) {
  const int a = step.first.getResidue();
  const int b = step.second.getResidue();
  switch (step.kind) {
    case Kind::partialProduct:
    case Kind::product: return session::productCheck(a, b, kNines);
    case Kind::remainder: return session::differenceCheck(a, b, kNines);
    case Kind::broughtDown: return session::sumCheck(a, b, kNines);
  }
  return {};
}

// The magnitude of x - y.
DecimalInteger distance(const DecimalInteger& x, const DecimalInteger& y) {
  return (x - y).magnitude();
}

}  // namespace

struct Working::Reading {
  std::vector<std::size_t> steps;   // each line's step, up to the first wrong line
  std::vector<bool> inPlace;        // whether a partial product was set in its place
  std::optional<std::size_t> wrong;     // the first wrong line
  std::optional<std::size_t> shouldBe;  // the step it should have been, if one is due
  std::optional<std::size_t> missing;   // a partial product left out
};

Working::Working(const WorkingStart& start) : start_(start) {
  const DecimalInteger a = start.a.magnitude();
  const DecimalInteger b = start.b.magnitude();
  if (!isDivision()) {
    // 0 has one digit, and its partial product is 0.
    for (int place = 0; place < std::max(1, b.countSignificantDigits()); ++place) {
      const DecimalInteger digit(b.digitAt(kDigitCount - 1 - place));
      const DecimalInteger partial = a * digit;
      steps_.push_back(
          {Kind::partialProduct, partial, partial * powerOfTen(place), a, digit, place});
    }
    return;
  }
  // The working starts with the shortest leading part of the dividend not
  // smaller than the divisor; each step takes its product and remainder
  // and, while digits remain, brings the next one down.
  const DigitText dividend(a);
  const std::string_view all = dividend.view();
  if (a < b) return;
  std::size_t next = 0;
  DecimalInteger part(0);
  while (part < b && next < all.size()) part = part * 10 + (all[next++] - '0');
  for (;;) {
    const DecimalInteger digit = part / b;
    const DecimalInteger product = b * digit;
    const DecimalInteger remainder = part - product;
    steps_.push_back({Kind::product, product, product, b, digit});
    steps_.push_back({Kind::remainder, remainder, remainder, part, product});
    if (next == all.size()) break;
    const DecimalInteger down(all[next++] - '0');
    part = remainder * 10 + down;
    steps_.push_back({Kind::broughtDown, part, part, remainder, down});
  }
}

void Working::printIntroduction(std::ostream& out) const {
  const Text a = digits(start_.a);
  const Text b = digits(start_.b);
  out << Text().fill(isDivision() ? kIntroductionOfQuotient : kIntroductionOfProduct, a, b);
}

void Working::printPrompt(std::ostream& out) const {
  out << Text().fill(kPrompt, lines_.size() + 1);
}

Working::Reading Working::readLines() const {
  Reading r;
  std::size_t due = 0;  // the first step not yet met
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    const DecimalInteger& v = lines_[line];
    std::optional<std::size_t> found;
    bool inPlace = false;
    for (std::size_t k = due; k < steps_.size() && !found; ++k) {
      if (steps_[k].value == v) found = k;
      if (!found && steps_[k].inPlace == v) {
        found = k;
        inPlace = true;
      }
    }
    if (!found) {
      r.wrong = line;
      // A partial product is due for the next digit that is not 0; a step
      // of a division, the one of the next few nearest the line.
      std::optional<std::size_t> best;
      for (std::size_t k = due; k < steps_.size() && k < due + 3; ++k) {
        if (!isDivision() && steps_[k].value.isZero()) continue;
        if (!best || distance(steps_[k].value, v) < distance(steps_[*best].value, v)) best = k;
        if (!isDivision()) break;
      }
      r.shouldBe = best;
      return r;
    }
    // A partial product may be left out only for a digit 0.
    for (std::size_t k = due; k < *found && !isDivision(); ++k) {
      if (!steps_[k].value.isZero() && !r.missing) r.missing = k;
    }
    r.steps.push_back(*found);
    r.inPlace.push_back(inPlace);
    due = *found + 1;
  }
  for (std::size_t k = due; k < steps_.size() && !isDivision(); ++k) {
    if (!steps_[k].value.isZero() && !r.missing) r.missing = k;
  }
  return r;
}

bool Working::printJudgement(std::ostream& out, const WorkingAnswer& answer) const {
  Calculation c;
  using NodeKind = Expression::Kind;
  const std::size_t a = c.left.add(Expression::Node::of(Decimal::whole(start_.a)));
  const std::size_t b = c.left.add(Expression::Node::of(Decimal::whole(start_.b)));
  c.left.add(Expression::Node::of(isDivision() ? NodeKind::quotient : NodeKind::product, {a, b}));
  c.answer = Decimal::whole(answer.answer);
  c.remainder = Decimal::whole(answer.remainder);
  c.remainderTyped = answer.remainderTyped;
  const std::optional<Judgement> judgement = judge(c);
  if (!judgement) return false;

  const Reading r = readLines();
  out << kLineByLine;
  for (std::size_t line = 0; line < r.steps.size(); ++line) {
    const Step& step = steps_[r.steps[line]];
    out << Text().fill(kLine, line + 1, describe(step, r.inPlace[line]));
    const Decimal shown = Decimal::whole(lines_[line]);
    out << (valueText(shown) << "\n");
    shown.units.printProofChain(out, shown.units);
    out << (stepCheck(step) << ".\n");
  }
  if (r.wrong) {
    const Decimal shown = Decimal::whole(lines_[*r.wrong]);
    if (r.shouldBe) {
      out << Text().fill(kWrongLine, *r.wrong + 1, describe(steps_[*r.shouldBe], false));
    } else {
      out << Text().fill(kLineTooMany, *r.wrong + 1);
    }
    out << (valueText(shown) << "\n");
    shown.units.printProofChain(out, shown.units);
    if (r.shouldBe) out << stepCheck(steps_[*r.shouldBe]);
    out << ".\n";
    if (*r.wrong + 1 < lines_.size()) out << kLaterLines;
  }
  out << Text().fill(kAnswerLine, lines_.size() + 1);
  check::printJudgement(out, c, *judgement);

  if (r.wrong) {
    out << Text().fill(kWorkingWrong, *r.wrong + 1) << "\n";
    if (!r.shouldBe) {
      out << kNoLineDue << "\n";
      return true;
    }
    const Step& due = steps_[*r.shouldBe];
    const bool placed = due.kind == Kind::partialProduct && !(due.inPlace == due.value);
    out << (placed ? Text().fill(kShouldBeInPlace, describe(due, false), digits(due.value),
                                 digits(due.inPlace))
                   : Text().fill(kShouldBe, describe(due, false), digits(due.value)))
        << "\n";
    const bool seen = lines_[*r.wrong].getResidue() != due.value.getResidue();
    out << (seen ? kNinesAloneFinds : kNinesAloneMisses) << "\n";
    return true;
  }
  const std::size_t answerLine = lines_.size() + 1;
  if (r.missing) {
    const Step& left = steps_[*r.missing];
    out << Text().fill(kWorkingWrong, answerLine) << "\n"
        << Text().fill(kMissing, describe(left, false), digits(left.value)) << "\n";
  } else if (!judgement->isRight) {
    out << Text().fill(kWorkingWrong, answerLine) << "\n";
    Text shouldBe;
    if (isDivision()) {
      shouldBe.fill(kQuotientShouldBe, sentenceText(judgement->right),
                    sentenceText(judgement->rightRemainder));
    } else {
      shouldBe.fill(kAnswerShouldBe, sentenceText(judgement->right));
    }
    out << shouldBe << "\n" << (judgement->ninesCloses ? kNinesAloneMisses : kNinesAloneFinds)
        << "\n";
  } else {
    out << kWorkingRight << "\n";
  }
  return true;
}

}  // namespace nines::check
