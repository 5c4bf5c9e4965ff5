// The judgement of one calculation typed in a checking session.
#ifndef NINES_CHECK_JUDGEMENT_H_
#define NINES_CHECK_JUDGEMENT_H_

#include <optional>
#include <ostream>
#include <vector>

#include "check/calculation.h"
#include "check/voice.h"

namespace nines::check {

// What the checks find, worked out once. Both checks compare the two sides
// of the calculation (for a division, divisor times quotient plus
// remainder against the dividend) in units of its finest place: casting
// out nines finds an error exactly when their difference in those units is
// not a multiple of 9, casting out elevens when it is not one of 11.
struct Judgement {
  // The right answer: the value of the left side or, for a division, the
  // quotient cut to the typed quotient's places, with what remains.
  Decimal right;
  Decimal rightRemainder;
  bool isRight = false;
  bool ninesCloses = false;
  bool elevensCloses = false;
  // The finest place, 10^-places, that the checks count in, and how many
  // zeros each number gets to stand at it: the check's left side first
  // (numbers() order), then its answer.
  int places = 0;
  std::vector<int> shifts;
  int answerShift = 0;
  // How far the answer is from the right one (not for a division; nothing
  // when lining the two up takes more than kMostDigits digits), and for a
  // division whether divisor times quotient plus remainder is the dividend.
  std::optional<Decimal> offBy;
  bool sidesMeet = false;
};

// Judges a calculation; nothing when a value it needs has more than
// kMostDigits digits.
std::optional<Judgement> judge(const Calculation& calculation);

// Writes the numbers, each with its proof chain, and the nines check line
// in the notation of the dialogue's report; whether casting out nines finds
// an error; when it finds none in a wrong answer, casting out elevens in
// the same notation; whether the answer is right (the right one, if not);
// and why a wrong answer passed, or where its point or its remainder went
// wrong; in `voice`'s words, and after the nines check line of one
// operation the four digits drawn as its schools draw them.
void printJudgement(std::ostream& out, const Calculation& calculation,
                    const Judgement& judgement, const Voice& voice = Voice());

}  // namespace nines::check

#endif  // NINES_CHECK_JUDGEMENT_H_
