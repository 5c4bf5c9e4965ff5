// Stream insertion of a value and its proof chain, each built whole in a
// Text and inserted once.
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string_view>

#include "arith/decimal_integer.h"
#include "arith/text.h"

namespace nines {

DigitText::DigitText(const DecimalInteger& value) : chars_{'0'}, size_(1) {
  const int length = value.countSignificantDigits();
  if (length == 0) return;
  size_ = static_cast<std::size_t>(length);
  for (int i = 0; i < length; ++i) {
    chars_[static_cast<std::size_t>(i)] =
        static_cast<char>('0' + value.digitAt(kDigitCount - length + i));
  }
}

std::ostream& operator<<(std::ostream& out, const DecimalInteger& value) {
  if (value.isUndefined()) return out << " undefined";
  if (value.isOutOfRange()) return out << " out of range" << std::endl;

  Text text;
  if (value.isZero()) text << '0';
  if (value.isNonNegative()) text << ' ';
  if (!value.isZero()) {
    if (!value.isNonNegative()) text << '-';
    text << DigitText(value).view();
  }
  return out << text;
}

void DecimalInteger::printProofChain(const DecimalInteger& value) const {
  printProofChain(std::cout, value);
}

void DecimalInteger::printProofChain(std::ostream& out, const DecimalInteger& value) const {
  Text text;
  text << kChainLead;
  if (isUndefined()) {
    out << (text << "undefined");
    return;
  }
  // Each member of two or more digits is followed by the next; the last one
  // written is the single digit s.
  const std::int16_t members[] = {value.digitSum, value.digitSum2, value.digitSum3,
                                  value.digitSum4};
  int s = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    s = members[i];
    text << s;
    if (std::abs(s) <= 9 || i == 3) break;
    text << kChainArrow;
  }
  if (s == 9 || s == -9) text << kChainArrow << '0';
  if (s < 0 && s != -9) text << kChainArrow << static_cast<int>(value.residue);
  out << text;
}

}  // namespace nines
