/*
 * Works out with GMP what the value type should hold, both for a text and for each of a pair's
 * five answers, and compares a value with that. expectedValue turns a text into an Expected, and
 * expectedAnswers builds the five answers from two of these. holds first rejects a malformed value
 * through isWellFormed, then reads all kDigitCount places through valueOf and compares both the
 * number and the flag. The two sentinels sit just below 10^80.
 */
#include "tests/arith/gmp_reference.h"

#include <string>

#include "tests/arith/value_checks.h"

namespace nines::testing {
namespace {

// 10^80 is the first number too long for 80 digit places, so kOutOfRange is 79 nines then 8 and
// kUndefined is 80 nines.
const mpz_class kLimit = [] {
  mpz_class limit;
  mpz_ui_pow_ui(limit.get_mpz_t(), 10, 80);
  return limit;
}();
const mpz_class kOutOfRange = kLimit - 2;
const mpz_class kUndefined = kLimit - 1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Flag 0 negates the magnitude, so "-0" gives the number 0 with flag 0: a zero that keeps its
// negative flag.
Expected withFlag(const mpz_class& magnitude, int flag) {
  return {flag ? magnitude : mpz_class(-magnitude), flag};
}

// A nonzero result's flag is its sign; a zero's is the rule's.
Expected withZeroFlag(const mpz_class& value, int zeroFlag) {
  // For example, -5 gets flag 0, 7 gets flag 1, and 0 gets whatever zeroFlag says.
  return {value, value == 0 ? zeroFlag : value > 0 ? 1 : 0};
}

Expected sumOrDifference(const mpz_class& value, int zeroFlag) {
  // Either sign past the limit gives the sentinel with flag 1.
  return abs(value) >= kLimit ? Expected{kOutOfRange, 1} : withZeroFlag(value, zeroFlag);
}

mpz_class valueOf(const DecimalInteger& v) {
  mpz_class magnitude = 0;
  // Each step multiplies by 10, so digitAt(0) ends up as the highest place.
  for (int i = 0; i < kDigitCount; ++i) magnitude = magnitude * 10 + v.digitAt(i);
  return v.isNonNegative() ? magnitude : mpz_class(-magnitude);
}

std::string describe(const mpz_class& value, int flag) {
  return value.get_str() + " (flag " + std::to_string(flag) + ")";
}

}  // namespace

Expected expectedValue(std::string_view text) {
  int flag = 1;
  std::string_view places;
  // A leading blank counts as a plus. Any other first byte that is neither a sign nor a digit
  // leaves places empty, which gives zero with flag 1.
  if (!text.empty() && (text[0] == ' ' || text[0] == '+' || text[0] == '-')) {
    flag = text[0] == '-' ? 0 : 1;
    places = text.substr(1);
  } else if (!text.empty() && isDigit(text[0])) {
    places = text;
  }
  mpz_class magnitude = 0;
  // "-1x2" spells 102 with flag 0, that is -102.
  for (char c : places) magnitude = magnitude * 10 + (isDigit(c) ? c - '0' : 0);
  return withFlag(magnitude, flag);
}

ExpectedAnswers expectedAnswers(const Expected& a, const Expected& b) {
  // The flag is 1 exactly when both operands carry the same flag.
  const int signRule = a.flag == b.flag ? 1 : 0;
  const mpz_class product = a.value * b.value;
  // The quotient starts as undefined and the remainder as a copy of a; both stand when b is zero.
  ExpectedAnswers answers{
      sumOrDifference(a.value + b.value, a.flag),
      sumOrDifference(a.value - b.value, a.flag),
      abs(product) >= kLimit ? withFlag(kOutOfRange, signRule) : withZeroFlag(product, signRule),
      withFlag(kUndefined, signRule),
      a,
  };
  if (b.value != 0) {
    mpz_class quotient;
    mpz_class remainder;
    // This truncates toward zero, so -7 / 2 gives -3 r -1. The remainder takes the dividend's flag
    // even when it is zero.
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), a.value.get_mpz_t(),
                b.value.get_mpz_t());
    answers.quotient = withZeroFlag(quotient, signRule);
    answers.remainder = withZeroFlag(remainder, a.flag);
  }
  return answers;
}

ExpectedApproximation expectedApproximation(const Expected& remainder, const Expected& divisor) {
  const mpz_class r = abs(remainder.value);
  const mpz_class b = abs(divisor.value);
  // For r = 1 and b = 8, scaled / b is 125000000, which is cut to ".125", and inexact is false
  // because 125000000 * 8 equals 10^9.
  const mpz_class scaled = r * 1000000000;
  const mpz_class places = scaled / b;
  std::string digits = places.get_str();
  // Because |r| is below |b|, places has at most nine digits, so the pad count is never negative.
  digits.insert(0, 9 - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.empty()) digits = "0";
  return {r.get_str() + " / " + b.get_str(), "." + digits, places * b != scaled};
}

::testing::AssertionResult holds(const DecimalInteger& actual, const Expected& expected) {
  if (::testing::AssertionResult formed = isWellFormed(actual); !formed) return formed;
  const mpz_class value = valueOf(actual);
  if (value == expected.value && actual.isNonNegative() == expected.flag) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "holds " << describe(value, actual.isNonNegative())
                                       << ", expected " << describe(expected.value, expected.flag);
}

}  // namespace nines::testing
