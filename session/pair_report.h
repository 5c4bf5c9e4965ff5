// One operand pair, reported where the dialogue reports it.
#ifndef NINES_SESSION_PAIR_REPORT_H_
#define NINES_SESSION_PAIR_REPORT_H_

#include <ctime>
#include <ostream>

#include "arith/decimal_integer.h"

namespace nines::session {

// Works out the pair's answers and its combined quotient once, then writes
// the console's report with the combined quotient to `console` and the
// pair's block to `file`. `now`, the calendar time, chooses the console's
// words for a zero divisor.
void reportPair(const DecimalInteger& first, const DecimalInteger& second, std::ostream& console,
                std::ostream& file, std::time_t now);

}  // namespace nines::session

#endif  // NINES_SESSION_PAIR_REPORT_H_
