/*
 * Casts out elevens: sums a value's digits with alternating signs from the units, brings that sum
 * into 0..10, and writes both as a chain line.
 */
#include "check/elevens.h"

#include "arith/digits.h"

namespace nines::check {

int alternatingDigitSum(const DecimalInteger& value) {
  int sum = 0;
  int sign = 1;
  for (int i = kDigitCount - 1; i >= kDigitCount - value.countSignificantDigits(); --i) {
    sum += sign * value.digitAt(i);
    sign = -sign;
  }
  return value.isNonNegative() ? sum : -sum;
}

int elevensResidue(const DecimalInteger& value) {
  const int rest = alternatingDigitSum(value) % 11;
  return rest < 0 ? rest + 11 : rest;
}

Text elevensChain(const DecimalInteger& value, int zeros) {
  // An odd count of trailing zeros flips every digit's sign, so 9866 sums -1 but 98660 sums 1.
  const int sum = zeros % 2 == 0 ? alternatingDigitSum(value) : -alternatingDigitSum(value);
  const int residue = (sum % 11 + 11) % 11;
  Text text;
  text << kChainLead << sum;
  if (residue != sum) text << kChainArrow << residue;
  return text;
}

}  // namespace nines::check
