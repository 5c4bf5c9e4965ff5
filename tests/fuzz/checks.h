// The checks behind the fuzzers; a test also replays the kept inputs
// through them. Each returns "" when its input is handled right, otherwise a
// description of the first fault.
#ifndef NINES_TESTS_FUZZ_CHECKS_H_
#define NINES_TESTS_FUZZ_CHECKS_H_

#include <string>
#include <string_view>

namespace nines::fuzz {

// Splits `input` at its first line end into two operand texts, keeps at most
// as many bytes of each as the session passes on, and checks +, -, *, /, %
// and divide() on them against GMP and the sign-flag rules.
std::string checkOperations(std::string_view input);

// Runs the session in-process with `input` as the whole of standard input,
// and checks the status, standard error, console output and answers file
// against what a simple model of the dialogue predicts.
std::string checkSession(std::string_view input);

// Runs a checking session on `input` and follows it line by line, up to
// an "x": what the reader makes of each line against the refusals that come
// before any pattern (a line too long, control characters, a blank line,
// "x") and patterns of a single operation, of A op B alone and of the lines
// of working; and what the session says to it, after its prompt: a
// judgement with each verdict once, the one line of a refusal, the start
// of working, nothing to a line of working, and to its answer a judgement
// and one verdict on the working. One prompt more than the lines, and the
// session ends well.
std::string checkCalculations(std::string_view input);

}  // namespace nines::fuzz

#endif  // NINES_TESTS_FUZZ_CHECKS_H_
