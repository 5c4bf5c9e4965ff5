// Checking sessions run in-process, typed by hand: the heading, one
// calculation for each verdict, each refusal, the ways a session ends, and
// the failures it tells.
#include "check/check_session.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tests/console/fake_world.h"

namespace nines::check {
namespace {

// The session writes this once, before its first prompt, and every case must open with it and the
// prompt (see the assert in the loop). Its lines are held to the 46-character width like the rest
// of the output; the longest, the first, has 42.
const std::string kHeading =
    "Check your own working. Type a calculation\n"
    "a line, as A op B = C; nines checks it by\n"
    "casting out nines and says whether your\n"
    "answer is right. For example:\n"
    "\n"
    "    9866 * -168 = -1657488\n"
    "    9866 / -168 = -58 r 122\n"
    "    12.5 * 4 = 50\n"
    "    12 + 345 + 6789 = 7146\n"
    "\n"
    "A number has up to 38 digits, with a sign\n"
    "and a point if you like; op is + - * or /\n"
    "(or \u00d7 \u00f7 :), with ( ) if you need them;\n"
    "a division's remainder follows r. Type A op B\n"
    "alone, as 9866 * 168, to check a long\n"
    "multiplication or division line by line.\n"
    "Type x to finish.\n";
const std::string kPrompt = "\n> ";
// When x or the end of input closes the session, one newline follows the unanswered prompt. So an
// empty input shows only this after the heading.
const std::string kEnd = kPrompt + "\n";

// The verdict when the answer is right. In the 23 * 14 = 232 case nines passes and elevens is then
// run, but a right answer shows no elevens block.
const std::string kRight = "Casting out nines finds no error.\nYour answer is right.\n";
// 23 * 14 is 322, so every wrong answer to 23 * 14 names 322.
const std::string kWrongBy322 = "Your answer is wrong: the answer is 322.\n";

// Picks the streams the loop builds: kReadError reads through InputThatFails, and kConsoleRefuses
// writes to RefusingSink and skips every check on the page.
enum class Fault { kNone, kReadError, kConsoleRefuses };

// `shown` is all the session writes after its heading when `whole`, else a
// part of it.
struct CheckCase {
  // All that is typed, possibly many lines, possibly without a final newline (the end of input
  // then ends the session mid-line).
  std::string typed;
  std::string shown;
  // True compares everything after the heading exactly. False only requires `shown` to appear
  // somewhere in the output, so a case can pin one chain or message without repeating the whole
  // report.
  bool whole = true;
  Fault fault = Fault::kNone;
  // What runCheckSession must return: 0 unless a stream fails, 1 in both fault cases.
  int status = 0;
  // The exact text expected on the error stream; empty when nothing failed.
  std::string err = "";
};

// Builds `times` copies of `line`, each ending in a newline, to feed more working lines than the
// session takes. A count of 0 or less gives an empty string.
std::string repeatLine(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

// Each refused line becomes its own whole case: the line and a newline, then the prompt, the
// refusal and a newline. A refusal does not end the session, so a fresh prompt follows and the end
// of input closes it as kEnd.
void expectRefusal(std::vector<CheckCase>& cases, std::vector<std::string> lines,
                   const std::string& refusal) {
  for (const std::string& line : lines) {
    cases.push_back({line + "\n", kPrompt + refusal + "\n" + kEnd});
  }
}

// Every case runs through one loop, so the heading, prompt, status, error text and page-width
// checks hold for all of them alike.
TEST(CheckSessionTest, VerdictsRefusalsEndsAndFailures) {
  // The chains are repeated digit sums, and a negative one is raised by 9. In the first case 9866
  // goes to 29, 11, then 2; -168 goes to -15, -6, then 3; and 9698's 32 and 5 equals 2 + 3.
  std::vector<CheckCase> cases = {
      // A whole judgement: the operands and the answer, each with its chain,
      // and the check line of the dialogue's report.
      {"9866 + -168 = 9698\nx\n",
       kPrompt +
           "\nThe first operand is:\n 9866\n\t\t\t\t\t->  29  ->  11  ->  2\n"
           "\nThe second operand is:\n-168\n\t\t\t\t\t->  -15  ->  -6  ->  3\n"
           "\nYour answer is:\n 9698\n\t\t\t\t\t->  32  ->  5,\n\t\t\t\t\twhich = 2 + 3.\n\n" +
           kRight + kEnd},
      {"23 * 14 = 332",
       " 332\n\t\t\t\t\t->  8,\n\t\t\t\t\twhich = (5 * 5)  ->  25  ->  7.\n\n"
       "Casting out nines finds an error.\n" + kWrongBy322 + kEnd,
       false},
      // Two digits swapped: elevens sees it.
      {"23 * 14 = 232",
       " 232\n\t\t\t\t\t->  7,\n\t\t\t\t\twhich = (5 * 5)  ->  25  ->  7.\n\n"
       "Casting out nines finds no error.\n\n"
       "Casting out elevens (units +, tens -, ...):\n"
       " 23\n\t\t\t\t\t->  1\n 14\n\t\t\t\t\t->  3\n 232\n\t\t\t\t\t->  1,\n"
       "\t\t\t\t\twhich = 1 * 3.\n\n"
       "Casting out elevens finds an error.\n" + kWrongBy322 +
       "Your answer is off by 90, a multiple of 9.\n"
       "Nines cannot see it, as with swapped digits.\n"
       "That points to two digits 1 apart swapped:\n"
       "the tens and the hundreds.\n" + kEnd,
       false},
      // A zero dropped: the right answer slid a place.
      {"25 * 40 = 100",
       "Your answer is wrong: the answer is 1000.\n"
       "Your answer is off by 900, a multiple of 9.\n"
       "Nines cannot see it, as with swapped digits.\n"
       "That is the right answer slid one place:\n"
       "a zero too few.\n" + kEnd,
       false},
      // Decimals: nines on the digits, the point left out; elevens with the
      // points lined up; a point out of place told as such.
      {"1.25 * 4 = 50",
       " 1.25\n\t\t\t\t\t->  8\n"
       "\nThe second operand is:\n 4\n\t\t\t\t\t->  4\n"
       "\nYour answer is:\n 50\n\t\t\t\t\t->  5,\n\t\t\t\t\twhich = (8 * 4)  ->  32  ->  5.\n\n"
       "Casting out nines finds no error.\n\n"
       "Casting out elevens, the points lined up\n(last place +, the one before -, ...):\n"
       " 1.25\n\t\t\t\t\t->  4\n 4\n\t\t\t\t\t->  4\n 50.00\n\t\t\t\t\t->  -5  ->  6,\n"
       "\t\t\t\t\twhich = (4 * 4)  ->  16  ->  5.\n\n"
       "Casting out elevens finds an error.\n"
       "Your answer is wrong: the answer is 5.\n"
       "Your answer is off by 45, which in units\nof 0.01 is 4500, a multiple of 9.\n"
       "Nines cannot see it, as with swapped digits.\n"
       "The digits are right; the point is misplaced.\n"
       "A product has as many decimal places as its\nfactors together: 2 here.\n" + kEnd,
       false},
      {"0.1 + 0.25 = 3.5",
       "The digits are right; the point is misplaced.\n"
       "Line the points up: the answer has as many\nplaces as its longest number, 2 here.\n",
       false},
      {"10 / 3 = 3.33",
       "Casting out nines finds an error.\n"
       "Your answer is wrong: the answer is 3.33 r 0.01.\n"
       "Right to 2 decimal places, but the division\ndoes not end: write r 0.01 after it.\n" + kEnd,
       false},
      {"2 / 3 = 0.67",
       "Your answer is wrong: the answer is 0.66 r 0.02.\n"
       "Right to 2 decimal places, rounded; cut,\nit is 0.66 r 0.02.\n" + kEnd,
       false},
      {"100 / 8 = 12", "Right as a whole number, but the division\ndoes not end: write r 4 after it.\n",
       false},
      // A point moved in a product of 76 digits: how far off it is would
      // take 78 digits to write, but the judgement is given.
      {std::string(38, '9') + " * " + std::string(38, '9') + " = " + std::string(37, '9') + "8" +
           std::string(36, '0') + ".01",
       "And of 11, so neither check can see it.\n"
       "The digits are right; the point is misplaced.\n",
       false},
      // Columns and whole expressions: each number with its chain, and the
      // check line in the expression's shape.
      {"12 + 345 + 6789 = 7146",
       kPrompt +
           "\nThe numbers are:\n 12\n\t\t\t\t\t->  3\n 345\n\t\t\t\t\t->  12  ->  3\n"
           " 6789\n\t\t\t\t\t->  30  ->  3\n\nYour answer is:\n 7146\n"
           "\t\t\t\t\t->  18  ->  9  ->  0,\n\t\t\t\t\twhich = (3 + 3 + 3)  ->  9  ->  0.\n\n" +
           kRight + kEnd},
      {"653 * 1283 + 43 * 17 - 2765 = 835765",
       "\t\t\t\t\twhich = (5 * 5 + 7 * 8 - 2)  ->  79  ->  7.\n\n" + kRight, false},
      {"(12 + 8) * 5 = 100", "\t\t\t\t\twhich = ((3 + 8) * 5)  ->  55  ->  1.\n\n" + kRight,
       false},
      // Off by 99: neither sees it.
      {"23 * 14 = 421",
       " 421\n\t\t\t\t\t->  3,\n\t\t\t\t\twhich = 1 * 3.\n\n"
       "Casting out elevens finds no error.\n" + kWrongBy322 +
       "Your answer is off by 99, a multiple of 9.\n"
       "And of 11, so neither check can see it.\n" + kEnd,
       false},
      {"9866 / -168 = -58 r 122",
       "\nYour quotient is:\n-58\n\t\t\t\t\t->  -13  ->  -4  ->  5\n"
       "\nwith a remainder of:\n 122\n\t\t\t\t\t->  5,\n"
       "\t\t\t\t\tand 2 = ( 3 * 5 ) + 5 -> ( 6 + 5 )\n\n" + kRight,
       false},
      {"100 / 7 = 14 r 3",
       "\t\t\t\t\tand 1 = ( 7 * 5 ) + 3 -> ( 8 + 3 )\n\n"
       "Casting out nines finds an error.\n"
       "Your answer is wrong: the answer is 14 r 2.\n" + kEnd,
       false},
      // A remainder as large as the divisor closes both checks.
      {"100 / 7 = 13 r 9",
       "\t\t\t\t\tand 1 = ( 7 * 2 ) + 9 -> ( 3 + 9 )\n\n"
       "Casting out elevens finds no error.\n"
       "Your answer is wrong: the answer is 14 r 2.\n"
       "Your remainder is as large as the divisor:\n"
       "it must be smaller.\n" + kEnd,
       false},
      // Rounded down, not toward zero.
      {"-7 / 2 = -4 r 1",
       "Your answer is wrong: the answer is -3 r -1.\n"
       "Your remainder must have the dividend's sign,\n"
       "or be 0.\n" + kEnd,
       false},
      // No remainder is a remainder of 0.
      {"100 / 7 = 13",
       "\nwith a remainder of:\n0 \n\t\t\t\t\t->  0,\n"
       "\t\t\t\t\tand 1 = ( 7 * 4 ) + 0 -> ( 1 + 0 )\n\n"
       "Casting out nines finds no error.\n\n"
       "Casting out elevens (units +, tens -, ...):\n"
       " 100\n\t\t\t\t\t->  1\n 7\n\t\t\t\t\t->  7\n 13\n\t\t\t\t\t->  2\n0 \n\t\t\t\t\t->  0,\n"
       "\t\t\t\t\tand 1 = ( 7 * 2 ) + 0 -> ( 3 + 0 )\n\n"
       "Casting out elevens finds an error.\n"
       "Your answer is wrong: the answer is 14 r 2.\n"
       "Divisor times quotient plus remainder is off\n"
       "by a multiple of 9.\n"
       "Nines cannot see it, as with swapped digits.\n" + kEnd,
       false},
      // Working, line by line: the division's remainders alone, whole.
      {"9866 / 168\n1466\n122\n= 58 r 122\n",
       kPrompt +
           "Long division of 9866 by 168: type the\nnumbers you write under 9866 a line each,\n"
           "then = and the answer, as Q r R.\n\nline 1> \nline 2> \nline 3> "
           "\nYour working, line by line:\n"
           "\nLine 1: 146 with 6 brought down\n 1466\n\t\t\t\t\t->  17  ->  8,\n"
           "\t\t\t\t\twhich = 2 + 6.\n"
           "\nLine 2: 1466 \u2212 1344\n 122\n\t\t\t\t\t->  5,\n\t\t\t\t\twhich = 8 - 3.\n"
           "\nLine 3, the answer:\n"
           "\nThe first operand is:\n 9866\n\t\t\t\t\t->  29  ->  11  ->  2\n"
           "\nThe second operand is:\n 168\n\t\t\t\t\t->  15  ->  6\n"
           "\nYour quotient is:\n 58\n\t\t\t\t\t->  13  ->  4\n"
           "\nwith a remainder of:\n 122\n\t\t\t\t\t->  5,\n"
           "\t\t\t\t\tand 2 = ( 6 * 4 ) + 5 -> ( 6 + 5 )\n\n" +
           kRight + "Your working is right.\n" + kEnd},
      {"9866 / 168\n840\n146\n1466\n1344\n122\n= 58 r 122\n",
       "\nLine 5: 1466 \u2212 1344\n 122\n", false},
      {"9866 / 168\n840\n1456\n= 58 r 122\n",
       "Your working goes wrong at line 2.\nIt should be 146 with 6 brought down = 1466.\n"
       "Nines on that line alone finds the error.\n" + kEnd,
       false},
      {"9866 * 168\n78928\n59196.\n986600\n= 1657488\n",
       "\nLine 2: 9866 \u00d7 60\n 591960\n\t\t\t\t\t->  30  ->  3,\n"
       "\t\t\t\t\twhich = (2 * 6)  ->  12  ->  3.\n",
       false},
      {"123 * 405\n615\n49200\n= 49815\n", kRight + "Your working is right.\n", false},
      {"9866 * 168\n78928\n59186\n9866\n= 1657488\n",
       "\nLine 2, for 9866 \u00d7 6:\n 59186\n\t\t\t\t\t->  29  ->  11  ->  2,\n"
       "\t\t\t\t\twhich = (2 * 6)  ->  12  ->  3.\nThe lines after it are not looked at.\n",
       false},
      {"9866 * 168\n78928\n59196\n98660\n= 1657488\n",
       "Your working goes wrong at line 3.\nIt should be 9866 \u00d7 1 = 9866, or 986600\n"
       "set in its place.\nNines on that line alone misses the error.\n" + kEnd,
       false},
      {"9866 * 168\n78928\n9866\n= 1657488\n",
       "Your working goes wrong at line 3.\nThe line for 9866 \u00d7 6 = 59196 is missing.\n" + kEnd,
       false},
      {"9866 * 168\n78928\n59196\n9866\n= 1657478\n",
       "Your working goes wrong at line 4.\nIt should be = 1657488.\n"
       "Nines on that line alone finds the error.\n" + kEnd,
       false},
      {"9866 * -168\n5 + 3\n789.28\n",
       "\nline 1> Type one number a line, or = and the answer.\n"
       "\nline 1> Work it without the point; place it last.\n\nline 1> \n",
       false},
      // x or the end of input ends the session before the working is judged.
      {"9866 * 168\n78928\nx\n23 * 14 = 322\n", "\nline 2> \n", false},
      {"9866 * 168\n" + repeatLine("1", 101) + "23 * 14 = 322\n",
       "\nline 101> That is 100 lines of working: it ends here.\n\n> \nThe first operand is:",
       false},
      // The end of input ends a session, even in the middle of a line.
      {"", kEnd},
      {"x\n23 * 14 = 322\n", kEnd},
      {"  x  ", kEnd},
      {"23 * 14 = 322", kRight + kEnd, false},
      // A read error ends it as the end of input would, after the line read.
      {"23 * 14 = 3", "Casting out nines finds an error.\n" + kWrongBy322 + kEnd, false,
       Fault::kReadError, 1,
       "Input could not be read\n"},
      {"23 * 14 = 322\n23 * 14 = 322\n", "", false, Fault::kConsoleRefuses, 1,
       "Output could not be written\n"},
  };
  // Every way of writing a calculation, and zeros that are right whatever
  // their sign.
  const std::vector<std::string> written = {
      "100\u00f77=14R2", " 100 : 7 = 14 rem 2", "100/7=14r2", "\t23 \u00d7 14 = +322 \r",
      "5--3=8", "- 5 - 3 = -8", "-5 + 5 = 0", "5 - 5 = -0", "-1 / 3 = 0 r -1", "0 * -7 = 0",
      "1.25 * 4 = 5.00", ".5 + 1,234.5 = 1235", "-3.25 - 1 = -4.250", "1,000 * 2.5 = 2,500",
      "10 / 3 = 3.33 r 0.01", "7.5 / 2.5 = 3", "1 + 2 - 3 + 4 = 4", "2 \u00d7 (3 + 4) - 1 = 13",
      std::string(199, ' ') + "x"};
  // Each spelling must be accepted and judged right, so it expects kRight before kEnd. The last
  // entry is 199 blanks and x, exactly 200 characters; it is read as x and shows only kEnd.
  for (const std::string& line : written) {
    // `whole` is false because the chains differ from line to line; only the verdict and the
    // ending are pinned.
    cases.push_back({line + "\n", line.ends_with('x') ? kEnd : kRight + kEnd, false});
  }
  // 201 characters is one over the limit. The 10,000 blanks are refused for length rather than
  // taken as a blank line, so length is judged before blanks are dropped.
  expectRefusal(cases, {std::string(201, '1'), std::string(10'000, ' ')},
                "Too long: type at most 200 characters.");
  // The two-argument constructor keeps the NUL; built from the literal alone the string would stop
  // before it. A single trailing carriage return is accepted elsewhere, but two are not. DEL and
  // bytes that are not well-formed UTF-8 are refused too.
  expectRefusal(cases, {std::string("1 + 1 = 2\0", 10), "1 + 1 = 2\r\r", "\x7f", "1 \xff= 2",
                        "\xc3", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"},
                "That line is not all text: type it again.");
  // A line of only blanks and tabs asks for a calculation again instead of ending the session.
  expectRefusal(cases, {" \t "}, "Type a calculation, as 23 * 14 = 322, or x.");
  // A remainder is only taken after a division, and a sign may not stand before a parenthesis. A
  // op B alone starts working only with two operands: a third makes it a misshapen line.
  expectRefusal(cases, {"3 + 4", "3 = 7", "= 7", "3 + = 7", "3 + 4 = 7 = 7", "3 * 4 = 12 r 0",
                        "100 / 7 = 14 r", "--3 + 1 = -2", "3 + 4 = 7 ok", "-(3 + 4) = -7", "42",
                        "9866 * 168 * 2"},
                "A part is missing or misplaced: A op B = C.");
  // Only the ASCII hyphen is minus. U+2212, which the working report itself prints, is refused as
  // an operation when typed.
  expectRefusal(cases, {"3 x 4 = 12", "3 ^ 2 = 9", "3 \u2212 1 = 2", "2 \u00b7 3 = 6"},
                "Unknown operation: use + - * / (or \u00d7 \u00f7 :).");
  // Commas must part whole-number digits into groups of exactly three, and may not follow the
  // point.
  expectRefusal(cases, {"1,23 + 1 = 2", "1234,567 + 1 = 2", "1,2345 + 1 = 2", "1.5,0 + 1 = 2"},
                "Commas part groups of three: 1,234,567.");
  // "100 / 7 = 14 2" is read as a blank inside the answer, not as a remainder with its r missing.
  expectRefusal(cases, {"1 234 + 1 = 1235", "1 + 1 = 1'000", "100 / 7 = 14 2", "1_000 + 1 = 1001"},
                "No blanks or marks inside a number: 1234567.");
  expectRefusal(cases, {"1.2.3 + 1 = 2", "1 + 1 = 2.0.0"}, "A number has one point at most: 1234.5.");
  // A division must stand alone, even wrapped in parentheses or with a parenthesised divisor.
  expectRefusal(cases, {"1 + 10 / 2 = 6", "10 / 2 * 3 = 15", "(10 / 2) = 5", "10 / 2 / 5 = 1",
                        "10 / (2) = 5"},
                "Check a division on its own: A / B = Q r R.");
  // Open and close parentheses must pair up in order.
  expectRefusal(cases, {"(3 + 4 = 7", "3 + 4) = 7", "((1) = 1"},
                "A parenthesis is not closed, or not opened.");
  // A op B alone starts line-by-line working, but not when an operand has a point; a working line
  // with a point gets the same refusal at its line prompt.
  expectRefusal(cases, {"12.5 * 4", "9866 / 1.5"}, "Work it without the point; place it last.");
  // Two 38-digit nines make a 76-digit product, which is checked. A third factor pushes past 77
  // digits, and this is refused before the answer 1 is judged.
  expectRefusal(cases, {std::string(38, '9') + " * " + std::string(38, '9') + " * " +
                        std::string(38, '9') + " = 1"},
                "Too large to check exactly: over 77 digits.");
  // Inside a calculation x and X are letters, not the end. R, r and rem mark a remainder, but
  // "rest" does not.
  expectRefusal(cases, {"12a4 + 1 = 1205", "x + 1 = 1", "X", "3 + four = 7", "3 + 4 = 7ok",
                        "\u22123 + 1 = -2", "100 / 7 = 14 rest 2"},
                "A number has a letter or mark: digits only.");
  // Digits are counted as written, leading zeros included: 39 in an operand or 78 in an answer or
  // remainder are refused.
  expectRefusal(cases, {std::string(39, '9') + " + 1 = 1", "1 - " + std::string(39, '1') + " = 0",
                        "1 + 1 = " + std::string(78, '0'), "1 / 1 = 1 r " + std::string(78, '0')},
                "Too many digits: 38 a number, 77 an answer.");
  // Zero is refused as a divisor with any sign or leading zeros, and before the answer "x" would
  // be refused as a letter.
  expectRefusal(cases, {"7 / 0 = 0", "7 : -00 = 1", "7 \u00f7 +0 = x"},
                "No division by 0: divide by another number.");

  for (const CheckCase& c : cases) {
    // The first 60 typed characters name the failing case without printing 10,000 blanks.
    SCOPED_TRACE(::testing::PrintToString(c.typed.substr(0, 60)));
    std::stringbuf typed(c.typed);
    testing::InputThatFails failing(c.typed);
    // Both buffers are built for every case, but only one is read. The cast gives the conditional
    // operator one pointer type.
    std::istream in(c.fault == Fault::kReadError ? static_cast<std::streambuf*>(&failing) : &typed);
    std::stringbuf console;
    testing::RefusingSink refusing;
    std::ostream out(c.fault == Fault::kConsoleRefuses ? static_cast<std::streambuf*>(&refusing)
                                                       : &console);
    std::ostringstream err;
    // The return status and the error text are checked even when the console refuses output.
    EXPECT_EQ(runCheckSession(in, out, err), c.status);
    EXPECT_EQ(err.str(), c.err);
    const std::string shown = console.str();
    // A refusing sink leaves `console` empty, so there is no page to check.
    if (c.fault == Fault::kConsoleRefuses) continue;
    // ASSERT leaves the whole test on failure, so the cases after it are not run.
    ASSERT_TRUE(shown.starts_with(kHeading + kPrompt)) << shown;
    if (c.whole) {
      // The heading is cut off by length, so `c.shown` begins with the prompt that follows it.
      EXPECT_EQ(shown.substr(kHeading.size()), c.shown);
    } else {
      EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    }
    // The page shows 46 columns on a 360 px phone: the words fit there
    // whole (a chain, after its tabs, follows the page's narrower stops;
    // what follows a prompt stands under the line typed at it; a number,
    // and an answer, is as long as its digits).
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
      // Text typed at a prompt stands under the typed line, so "> " or a "line N> " prefix is
      // dropped before measuring. The limit of 10 keeps a "> " later in a sentence, and a missing
      // one (npos), from cutting the line.
      const std::size_t prompt = line.find("> ");
      if (line.starts_with("> ") || (line.starts_with("line ") && prompt < 10)) {
        line.erase(0, prompt + 2);
      }
      // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character
      // counts once: the three bytes of U+2212 count as one.
      const auto characters = std::count_if(line.begin(), line.end(),
                                            [](char byte) { return (byte & 0xC0) != 0x80; });
      // A line of only digits, signs, points and blanks is a number, and is as long as its digits.
      const bool number = line.find_first_not_of(" -0123456789.") == std::string::npos;
      // Chains start with tabs and follow the page's narrower stops. The wrong-answer line carries
      // an answer of up to 77 digits, so it is exempt as well.
      if (!line.starts_with('\t') && !number &&
          !line.starts_with("Your answer is wrong: the answer is ")) {
        // 46 columns is what the page shows on a 360 px phone.
        EXPECT_LE(characters, 46) << line;
      }
    }
  }
}

}  // namespace
}  // namespace nines::check
