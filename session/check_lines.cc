/*
 * Writes the check lines of a report from residues the caller supplies. The sum, difference and
 * product checks join the two residues after checkLead's lead. Where the combination falls outside
 * 0..modulus-1, they parenthesise it and reduce it in kChainArrow steps. combinedCheck does the
 * same for a caller-built shape. divisionCheck starts its own line and reports whether it reduced
 * the product.
 */
#include "session/check_lines.h"

#include <string_view>

#include "arith/decimal_integer.h"

namespace nines::session {
namespace {

// What a check line of an operation starts with, after the chain it follows.
Text checkLead(const CheckWords& words) {
  return Text() << ",\n\t\t\t\t\t" << words.operation << " = ";
}

}  // namespace

Text sumCheck(int ra, int rb, int modulus, const CheckWords& words) {
  const int s = ra + rb;
  Text text = checkLead(words);
  if (s >= modulus) text << "(";
  text << ra << " + " << rb;
  // For 5 + 7 with modulus 9, this gives "(5 + 7) -> 12 -> 3". A sum equal to the modulus is
  // handled below and shows only 0.
  if (s > modulus) text << ")" << kChainArrow << s << kChainArrow << s % modulus;
  if (s == modulus) text << ")" << kChainArrow << '0';
  return text;
}

Text differenceCheck(int ra, int rb, int modulus, const CheckWords& words) {
  Text text = checkLead(words);
  if (ra < rb) {
    text << "(" << ra << " - " << rb << ")" << kChainArrow << ra - rb << kChainArrow
         << ra - rb + modulus;
  } else {
    text << ra << " - " << rb;
  }
  return text;
}

Text productCheck(int ra, int rb, int modulus, const CheckWords& words) {
  const int p = ra * rb;
  Text text = checkLead(words);
  // The test is strictly greater, so 3 * 3 with modulus 9 is written unreduced.
  if (p > modulus) {
    text << "(" << ra << " * " << rb << ")" << kChainArrow << p << kChainArrow << p % modulus;
  } else {
    text << ra << " * " << rb;
  }
  return text;
}

Text combinedCheck(std::string_view shape, const std::optional<DecimalInteger>& value,
                   int residue, int modulus, const CheckWords& words) {
  Text text = checkLead(words);
  // A value already in 0..modulus-1 is its own residue, so the shape alone is written.
  if (value && *value >= 0 && *value < modulus) return text << shape;
  text << "(" << shape << ")";
  if (value) {
    text << kChainArrow;
    if (!value->isNonNegative() && !value->isZero()) text << '-';
    text << DigitText(*value).view();
  }
  return text << kChainArrow << residue;
}

DivisionCheck divisionCheck(int ra, std::optional<int> rb, int rq, int rr, int modulus,
                            const CheckWords& words) {
  DivisionCheck check{{}, false};
  Text& text = check.text;
  text << "\t\t\t\t\t" << words.division << " " << ra << " = ( ";
  if (rb) {
    text << *rb;
  } else {
    text << "undefined";
  }
  text << " * " << rq << " ) + " << rr;
  // A missing divisor residue counts as 0 here, so the product is 0 and is never reduced.
  const int product = rb.value_or(0) * rq;
  if (product >= modulus) {
    text << " -> ( " << product % modulus << " + " << rr << " )";
    check.reduced = true;
  }
  return check;
}

}  // namespace nines::session
