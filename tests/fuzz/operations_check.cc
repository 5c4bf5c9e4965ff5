/*
 * Checks one fuzz input as a pair of operands. The input is split at its first newline into two
 * texts, and each is cut to session::kOperandChars bytes and NUL-terminated. Both are parsed as
 * DecimalInteger. The parsed first operand, then every operator and both parts of divide(), are
 * compared in turn with GMP-derived expectations. The first mismatch is reported with the two
 * texts quoted before it.
 */
#include "tests/fuzz/checks.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "arith/decimal_integer.h"
#include "session/limits.h"
#include "tests/arith/gmp_reference.h"

namespace nines::fuzz {
namespace {

using OperandText = std::array<char, session::kOperandChars + 1>;

// The array has one byte more than the limit and is zero-filled, so any text of up to
// kOperandChars bytes keeps a terminating NUL.
OperandText toText(std::string_view bytes) {
  OperandText text{};
  bytes = bytes.substr(0, session::kOperandChars);
  std::copy(bytes.begin(), bytes.end(), text.begin());
  return text;
}

// "" when every answer, and divide(), is right.
std::string checkPair(const char* x, const char* y) {
  const DecimalInteger a(x);
  const DecimalInteger b(y);
  const testing::Expected expectedA = testing::expectedValue(x);
  const testing::ExpectedAnswers expected =
      testing::expectedAnswers(expectedA, testing::expectedValue(y));
  const DecimalInteger::Division division = a.divide(b);
  // The first operand is listed first, so a parse disagreement is reported before any arithmetic
  // built on it.
  const struct {
    const char* what;
    DecimalInteger actual;
    const testing::Expected& expected;
  } results[] = {
      {"first operand", a, expectedA},
      {"sum", a + b, expected.sum},
      {"difference", a - b, expected.difference},
      {"product", a * b, expected.product},
      {"quotient", a / b, expected.quotient},
      {"remainder", a % b, expected.remainder},
      {"divide()'s quotient", division.quotient, expected.quotient},
      {"divide()'s remainder", division.remainder, expected.remainder},
  };
  for (const auto& r : results) {
    if (const ::testing::AssertionResult ok = testing::holds(r.actual, r.expected); !ok) {
      return std::string(r.what) + " " + ok.message();
    }
  }
  return "";
}

}  // namespace

std::string checkOperations(std::string_view input) {
  // With no newline, find gives npos and min turns it into size: "12" gives first "12" and second
  // "".
  const std::size_t split = std::min(input.find('\n'), input.size());
  const OperandText first = toText(input.substr(0, split));
  // Without min, split + 1 would pass size when there is no newline, and substr would throw; for
  // "12\n34", split is 2 and second is "34".
  const OperandText second = toText(input.substr(std::min(split + 1, input.size())));
  const std::string failure = checkPair(first.data(), second.data());
  if (failure.empty()) return "";
  return "\"" + std::string(first.data()) + "\" and \"" + std::string(second.data()) +
         "\": " + failure;
}

}  // namespace nines::fuzz
