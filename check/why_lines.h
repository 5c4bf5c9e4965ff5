// Why a wrong answer came out as it did, told after the verdicts: what an
// error that casting out nines missed points to, as bookkeepers read it,
// and where a point or a remainder went wrong.
#ifndef NINES_CHECK_WHY_LINES_H_
#define NINES_CHECK_WHY_LINES_H_

#include <ostream>
#include <optional>

#include "check/calculation.h"
#include "check/judgement.h"
#include "check/voice.h"
#include "po/catalog.h"

namespace nines::check {

// Writes the lines that follow the verdict on a wrong answer, in `voice`'s
// words, each ending with a line end; none may be due.
void printWhyLines(std::ostream& out, const Calculation& c, const Judgement& j,
                   const Voice& voice);

// The name of the place worth 10^exponent ("units", "tens", "tenths"), or
// nothing where names run out.
std::optional<po::Message> placeName(int exponent);

}  // namespace nines::check

#endif  // NINES_CHECK_WHY_LINES_H_
