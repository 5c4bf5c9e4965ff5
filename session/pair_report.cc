/*
 * Reports one operand pair by computing its answers and combined quotient once, then writing the
 * console report and the file's block from those same values.
 */
#include "session/pair_report.h"

#include "session/answers_file.h"
#include "session/console_report.h"
#include "session/pair_answers.h"
#include "session/quotient_approximation.h"

namespace nines::session {

void reportPair(const DecimalInteger& first, const DecimalInteger& second, std::ostream& console,
                std::ostream& file, std::time_t now) {
  // Both streams are written from these two values, which are computed only here.
  const PairAnswers answers = computeAnswers(first, second);
  const QuotientApproximation approximation = approximateQuotient(answers);
  printConsoleReport(console, answers);
  printApproximation(console, answers, approximation, now);
  writePairAnswers(file, answers);
  writeApproximation(file, answers, approximation);
  writePairEnd(file);
}

}  // namespace nines::session
