/*
 * Holds an expression as a flat vector of nodes whose parts are earlier indices, the root added
 * last. Every walk takes parts left to right, so all of them meet the numbers in one order and
 * read one residue list through a running counter. placesOf() and alignment() give each number the
 * zeros that line it up at the points, and the reduce, combine and shape walks fold residues
 * through the tree as its operations fold numbers.
 */
#include "check/expression.h"

#include <algorithm>
#include <cassert>

#include "check/elevens.h"

namespace nines::check {
namespace {

// x modulo m, in 0..m-1 whatever x's sign.
int reduced(int x, int modulus) { return ((x % modulus) + modulus) % modulus; }

bool fits(const DecimalInteger& x) { return !x.isOutOfRange(); }

}  // namespace

// Any modulus other than 9 is taken as 11. A shift changes nothing modulo 9, but modulo 11 an odd
// shift negates the residue: 9866 leaves 10, while 98660 leaves 1.
int residueOf(const Decimal& number, int modulus, int shift) {
  if (modulus == 9) return number.units.getResidue();
  const int residue = elevensResidue(number.units);
  return shift % 2 == 0 ? residue : reduced(-residue, modulus);
}

// A node's parts must already be in the vector when it is added, since they are referred to by
// index.
std::size_t Expression::add(Node node) {
  nodes_.push_back(std::move(node));
  return nodes_.size() - 1;
}

std::vector<Decimal> Expression::numbers() const {
  std::vector<Decimal> found;
  collectNumbers(root(), found);
  return found;
}

// Left to right through the tree, as typed.
void Expression::collectNumbers(std::size_t index, std::vector<Decimal>& found) const {
  const Node& node = nodes_[index];
  if (node.kind == Kind::number) found.push_back(node.number);
  for (const std::size_t part : node.parts) collectNumbers(part, found);
}

// True only when the top node has exactly two bare numbers and is not itself in parentheses, so (2
// + 3) and 2 + 3 + 4 both fail.
bool Expression::isSingleOperation() const {
  const Node& top = rootNode();
  return top.kind != Kind::number && !top.parenthesized && top.parts.size() == 2 &&
         std::all_of(top.parts.begin(), top.parts.end(), [this](std::size_t part) {
           return nodes_[part].kind == Kind::number && !nodes_[part].parenthesized;
         });
}

std::optional<Decimal> Expression::value() const { return valueOf(root()); }

std::optional<Decimal> Expression::valueOf(std::size_t index) const {
  const Node& node = nodes_[index];
  if (node.kind == Kind::number) return node.number;
  if (node.kind == Kind::quotient) return std::nullopt;
  std::optional<Decimal> total = valueOf(node.parts.front());
  // The loop stops once an intermediate result has overflowed, and that empty total is returned as
  // it is.
  for (std::size_t i = 1; i < node.parts.size() && total; ++i) {
    const std::optional<Decimal> part = valueOf(node.parts[i]);
    if (!part) return std::nullopt;
    total = node.kind == Kind::product ? check::multiply(*total, *part)
            : node.subtracted[i]       ? check::subtract(*total, *part)
                                       : check::add(*total, *part);
  }
  return total;
}

// For example, 1.5 + 0.25 has 2 places, while 1.5 * 0.25 has 3.
int Expression::placesOf(std::size_t index) const {
  const Node& node = nodes_[index];
  if (node.kind == Kind::number) return node.number.places;
  int places = 0;
  for (const std::size_t part : node.parts) {
    places = node.kind == Kind::sum ? std::max(places, placesOf(part)) : places + placesOf(part);
  }
  return places;
}

std::vector<int> Expression::alignment(int places) const {
  assert(places >= this->places() && "lining up only adds places");
  std::vector<int> shifts;
  align(root(), places, shifts);
  return shifts;
}

// Numbers are met in the order typed, as numbers() gives them: each node's
// parts left to right.
void Expression::align(std::size_t index, int places, std::vector<int>& shifts) const {
  const Node& node = nodes_[index];
  if (node.kind == Kind::number) {
    shifts.push_back(places - node.number.places);
    return;
  }
  // A product's factors' shifts add up: the first factor takes all the lacking places and the rest
  // keep their own. Lining up 1.5 * 0.25 to 4 places lacks 1, so 1.5 gets shift 1 and 0.25 gets
  // shift 0.
  const int lacking = places - placesOf(index);
  for (std::size_t i = 0; i < node.parts.size(); ++i) {
    const std::size_t part = node.parts[i];
    const int own = placesOf(part);
    if (node.kind == Kind::sum) {
      align(part, places, shifts);
    } else {
      align(part, i == 0 ? own + lacking : own, shifts);
    }
  }
}

std::vector<int> Expression::residues(int modulus, const std::vector<int>& shifts) const {
  const std::vector<Decimal> all = numbers();
  std::vector<int> found;
  // An empty shifts vector gives no zeros to any number; otherwise it must hold one entry per
  // number.
  for (std::size_t i = 0; i < all.size(); ++i) {
    found.push_back(residueOf(all[i], modulus, shifts.empty() ? 0 : shifts[i]));
  }
  return found;
}

int Expression::reduce(const std::vector<int>& residues, int modulus) const {
  std::size_t next = 0;
  return reduceOf(root(), residues, modulus, next);
}

int Expression::reduceOf(std::size_t index, const std::vector<int>& residues, int modulus,
                         std::size_t& next) const {
  const Node& node = nodes_[index];
  if (node.kind == Kind::number) return reduced(residues[next++], modulus);
  // A product starts from 1 and a sum from 0, so a sum's first part, which is never subtracted, is
  // simply added.
  int total = node.kind == Kind::product ? 1 : 0;
  for (std::size_t i = 0; i < node.parts.size(); ++i) {
    const int part = reduceOf(node.parts[i], residues, modulus, next);
    total = node.kind == Kind::product ? total * part
            : node.subtracted[i]       ? total - part
                                       : total + part;
    // Reducing after every step keeps the total within 0..modulus-1, even after a subtraction goes
    // negative.
    total = reduced(total, modulus);
  }
  return total;
}

std::optional<DecimalInteger> Expression::combined(const std::vector<int>& residues) const {
  std::size_t next = 0;
  return combinedOf(root(), residues, next);
}

std::optional<DecimalInteger> Expression::combinedOf(std::size_t index,
                                                     const std::vector<int>& residues,
                                                     std::size_t& next) const {
  const Node& node = nodes_[index];
  if (node.kind == Kind::number) return DecimalInteger(residues[next++]);
  std::optional<DecimalInteger> total;
  for (std::size_t i = 0; i < node.parts.size(); ++i) {
    const std::optional<DecimalInteger> part = combinedOf(node.parts[i], residues, next);
    if (!part || (i > 0 && !total)) return std::nullopt;
    if (i == 0) {
      total = *part;
    } else {
      total = node.kind == Kind::product ? *total * *part
              : node.subtracted[i]       ? *total - *part
                                         : *total + *part;
    }
    // Every intermediate result is checked, so an overflow anywhere yields nothing rather than a
    // wrong total.
    if (!fits(*total)) return std::nullopt;
  }
  return total;
}

Text Expression::residueShape(const std::vector<int>& residues) const {
  Text text;
  std::size_t next = 0;
  appendShape(text, root(), residues, next);
  return text;
}

void Expression::appendShape(Text& text, std::size_t index, const std::vector<int>& residues,
                             std::size_t& next) const {
  const Node& node = nodes_[index];
  if (node.parenthesized) text << '(';
  if (node.kind == Kind::number) {
    text << residues[next++];
  } else {
    for (std::size_t i = 0; i < node.parts.size(); ++i) {
      if (node.kind == Kind::product && i > 0) text << " * ";
      if (node.kind == Kind::sum && i > 0) text << (node.subtracted[i] ? " - " : " + ");
      appendShape(text, node.parts[i], residues, next);
    }
  }
  if (node.parenthesized) text << ')';
}

}  // namespace nines::check
