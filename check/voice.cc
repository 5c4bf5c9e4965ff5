#include "check/voice.h"

namespace nines::check {
namespace {

using po::message;

constexpr po::Message kDecimalMark =
    // TRANSLATORS: the mark between a number's whole part and its decimal
    // places, as your language writes it: "," for 12,5.
    message("decimal mark", ".");
constexpr po::Message kGroupMarks =
    // TRANSLATORS: the characters that may part the groups of three digits
    // before the decimal mark, as in 1.234,5 or 1 234,5; a blank may be
    // one, and the no-break spaces too. None may be the decimal mark.
    message("group marks", ",");
constexpr po::Message kRemainderMarks =
    // TRANSLATORS: the words that may stand before the remainder of a
    // division, as 14 r 2, each a blank apart: keep r and R, and add your
    // language's word and the short forms schools write.
    message("remainder marks", "rem r R");
constexpr po::Message kCross =
    // TRANSLATORS: how schools in your country draw the four digits of
    // casting out nines: "grid" (the two operands' digits above, the
    // combined digit and the answer's below), "saltire" (an X: first
    // operand on top, second below, combined left, answer right), "plus"
    // (a cross: operands left and right, combined on top, answer below),
    // or "none".
    message("cross", "none");
constexpr po::Message kWhich =
    // TRANSLATORS: the word that starts a check line, as in
    // "which = (5 * 5)  ->  25  ->  7."
    message("check line", "which");
constexpr po::Message kAnd =
    // TRANSLATORS: the word that starts a division's check line, as in
    // "and 2 = ( 3 * 5 ) + 5": the dividend's digit, and how the divisor's,
    // quotient's and remainder's give it.
    message("check line", "and");

Cross crossNamed(std::string_view name) {
  if (name == "grid") return Cross::grid;
  if (name == "saltire") return Cross::saltire;
  if (name == "plus") return Cross::plus;
  return Cross::none;
}

}  // namespace

Voice::Voice(po::Language language)
    : language_(language),
      numbers_{language(kDecimalMark), language(kGroupMarks), language(kRemainderMarks)},
      checkWords_{language(kWhich), language(kAnd)},
      cross_(crossNamed(language(kCross))) {}

}  // namespace nines::check
