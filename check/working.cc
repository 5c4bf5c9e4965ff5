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

using po::message;

constexpr po::Message kIntroductionOfProduct =
    // TRANSLATORS: {0} and {1} are the two numbers multiplied.
    /* xgettext:python-brace-format */
    message("Long multiplication of {0} by {1}: type\neach partial product a line, for the digits\n"
            "of {1} from its units up, then = and the\nanswer.\n");
constexpr po::Message kIntroductionOfQuotient =
    // TRANSLATORS: {0} is the dividend, {1} the divisor; Q r R is how the
    // answer is typed, the quotient, r (or your remainder word) and the
    // remainder.
    /* xgettext:python-brace-format */
    message("Long division of {0} by {1}: type the\nnumbers you write under {0} a line each,\n"
            "then = and the answer, as Q r R.\n");
constexpr po::Message kPrompt =
    // TRANSLATORS: the prompt for a line of working: keep the line end
    // before it and the "> " after the number.
    /* xgettext:python-brace-format */
    message("\nline {0}> ");
constexpr po::Message kLineByLine = message("Your working, line by line:");
/* xgettext:python-brace-format */
constexpr po::Message kLine = message("Line {0}: {1}");
constexpr po::Message kWrongLine =
    // TRANSLATORS: a wrong line of working, and what it should have been,
    // as "Line 2, for 9866 × 6:".
    /* xgettext:python-brace-format */
    message("Line {0}, for {1}:");
/* xgettext:python-brace-format */
constexpr po::Message kLineTooMany = message("Line {0}, after the last one due:");
/* xgettext:python-brace-format */
constexpr po::Message kAnswerLine = message("Line {0}, the answer:");
constexpr po::Message kLaterLines = message("The lines after it are not looked at.");
constexpr po::Message kWorkingRight = message("Your working is right.");
/* xgettext:python-brace-format */
constexpr po::Message kWorkingWrong = message("Your working goes wrong at line {0}.");
constexpr po::Message kShouldBe =
    // TRANSLATORS: {0} is what the line is, as "9866 × 6", {1} its value.
    /* xgettext:python-brace-format */
    message("It should be {0} = {1}.");
constexpr po::Message kShouldBeInPlace =
    // TRANSLATORS: {0} is the partial product, as "9866 × 6", {1} its
    // value, {2} that value set in its place, with zeros after it.
    /* xgettext:python-brace-format */
    message("It should be {0} = {1}, or {2}\nset in its place.");
constexpr po::Message kNoLineDue =
    message("Every line is there before it: = and the\nanswer come next.");
/* xgettext:python-brace-format */
constexpr po::Message kMissing = message("The line for {0} = {1} is missing.");
/* xgettext:python-brace-format */
constexpr po::Message kAnswerShouldBe = message("It should be = {0}.");
/* xgettext:python-brace-format */
constexpr po::Message kQuotientShouldBe = message("It should be = {0} r {1}.");
constexpr po::Message kNinesAloneFinds = message("Nines on that line alone finds the error.");
constexpr po::Message kNinesAloneMisses = message("Nines on that line alone misses the error.");
constexpr po::Message kBroughtDown =
    // TRANSLATORS: a line of long division: {0} is the remainder, {1} the
    // next digit of the dividend, written after it.
    /* xgettext:python-brace-format */
    message("{0} with {1} brought down");
constexpr std::string_view kTimes = " \u00d7 ";
constexpr std::string_view kMinus = " \u2212 ";

Text digits(const DecimalInteger& x) { return Text() << DigitText(x).view(); }

// What a step is: "9866 × 6" (or "9866 × 60" set in its place), "168 × 5",
// "986 − 840", "146 with 6 brought down".
Text describe(const Working::Step& step, bool inPlace, const Voice& voice) {
  Text text;
  switch (step.kind) {
    case Kind::partialProduct:
      text << digits(step.first) << kTimes << digits(step.second);
      for (int i = 0; inPlace && i < step.place; ++i) text << '0';
      return text;
    case Kind::product: return text << digits(step.first) << kTimes << digits(step.second);
    case Kind::remainder: return text << digits(step.first) << kMinus << digits(step.second);
    case Kind::broughtDown:
      return text.fill(voice(kBroughtDown), digits(step.first), digits(step.second));
  }
  return text;
}

// The check line of a step: its parts' residues combined as it combines
// them. No line end.
Text stepCheck(const Working::Step& step, const Voice& voice) {
  const session::CheckWords& words = voice.checkWords();
  const int a = step.first.getResidue();
  const int b = step.second.getResidue();
  switch (step.kind) {
    case Kind::partialProduct:
    case Kind::product: return session::productCheck(a, b, kNines, words);
    case Kind::remainder: return session::differenceCheck(a, b, kNines, words);
    case Kind::broughtDown: return session::sumCheck(a, b, kNines, words);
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

void Working::printIntroduction(std::ostream& out, const Voice& voice) const {
  const Text a = digits(start_.a);
  const Text b = digits(start_.b);
  out << Text().fill(voice(isDivision() ? kIntroductionOfQuotient : kIntroductionOfProduct), a, b);
}

void Working::printPrompt(std::ostream& out, const Voice& voice) const {
  out << Text().fill(voice(kPrompt), lines_.size() + 1);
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

bool Working::printJudgement(std::ostream& out, const WorkingAnswer& answer,
                             const Voice& voice) const {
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
  const auto heading = [&out](const Text& text) { out << "\n" << text << "\n"; };
  out << "\n" << voice(kLineByLine) << "\n";
  for (std::size_t line = 0; line < r.steps.size(); ++line) {
    const Step& step = steps_[r.steps[line]];
    heading(Text().fill(voice(kLine), line + 1, describe(step, r.inPlace[line], voice)));
    const Decimal shown = Decimal::whole(lines_[line]);
    out << (valueText(shown) << "\n");
    shown.units.printProofChain(out, shown.units);
    out << (stepCheck(step, voice) << ".\n");
  }
  if (r.wrong) {
    const Decimal shown = Decimal::whole(lines_[*r.wrong]);
    if (r.shouldBe) {
      heading(Text().fill(voice(kWrongLine), *r.wrong + 1,
                          describe(steps_[*r.shouldBe], false, voice)));
    } else {
      heading(Text().fill(voice(kLineTooMany), *r.wrong + 1));
    }
    out << (valueText(shown) << "\n");
    shown.units.printProofChain(out, shown.units);
    if (r.shouldBe) out << stepCheck(steps_[*r.shouldBe], voice);
    out << ".\n";
    if (*r.wrong + 1 < lines_.size()) out << voice(kLaterLines) << "\n";
  }
  heading(Text().fill(voice(kAnswerLine), lines_.size() + 1));
  check::printJudgement(out, c, *judgement, voice);

  if (r.wrong) {
    out << Text().fill(voice(kWorkingWrong), *r.wrong + 1) << "\n";
    if (!r.shouldBe) {
      out << voice(kNoLineDue) << "\n";
      return true;
    }
    const Step& due = steps_[*r.shouldBe];
    const bool placed = due.kind == Kind::partialProduct && !(due.inPlace == due.value);
    out << (placed ? Text().fill(voice(kShouldBeInPlace), describe(due, false, voice),
                                 digits(due.value), digits(due.inPlace))
                   : Text().fill(voice(kShouldBe), describe(due, false, voice), digits(due.value)))
        << "\n";
    const bool seen = lines_[*r.wrong].getResidue() != due.value.getResidue();
    out << voice(seen ? kNinesAloneFinds : kNinesAloneMisses) << "\n";
    return true;
  }
  const std::size_t answerLine = lines_.size() + 1;
  if (r.missing) {
    const Step& left = steps_[*r.missing];
    out << Text().fill(voice(kWorkingWrong), answerLine) << "\n"
        << Text().fill(voice(kMissing), describe(left, false, voice), digits(left.value)) << "\n";
  } else if (!judgement->isRight) {
    out << Text().fill(voice(kWorkingWrong), answerLine) << "\n";
    Text shouldBe;
    if (isDivision()) {
      shouldBe.fill(voice(kQuotientShouldBe), sentenceText(judgement->right),
                    sentenceText(judgement->rightRemainder));
    } else {
      shouldBe.fill(voice(kAnswerShouldBe), sentenceText(judgement->right));
    }
    out << shouldBe << "\n" << voice(judgement->ninesCloses ? kNinesAloneMisses : kNinesAloneFinds)
        << "\n";
  } else {
    out << voice(kWorkingRight) << "\n";
  }
  return true;
}

}  // namespace nines::check
