// The left side of a calculation as typed: numbers joined by +, - and *,
// with parentheses and multiplication first, or one number divided by
// another.
#ifndef NINES_CHECK_EXPRESSION_H_
#define NINES_CHECK_EXPRESSION_H_

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "arith/text.h"
#include "check/decimal.h"

namespace nines::check {

// A tree of nodes, each a number, a sum, a product or a quotient; a sum's
// parts may each be added or subtracted, and a quotient (a / b) is only
// ever the whole of a calculation's left side, with two numbers.
class Expression {
 public:
  enum class Kind { number, sum, product, quotient };

  struct Node {
    Kind kind = Kind::number;
    Decimal number;                    // of a number
    std::vector<std::size_t> parts;    // of the others: the nodes, in order
    std::vector<bool> subtracted;      // of a sum: which parts are taken away (never the first)
    bool parenthesized = false;        // typed in parentheses

    static Node of(const Decimal& number) {
      Node node;
      node.number = number;
      return node;
    }
    // A sum, product or quotient of `parts`, none of them subtracted.
    static Node of(Kind kind, std::vector<std::size_t> parts) {
      Node node;
      node.kind = kind;
      node.subtracted.assign(parts.size(), false);
      node.parts = std::move(parts);
      return node;
    }
  };

  // Adds a node and returns its index; the last one added is the root.
  std::size_t add(Node node);
  // Marks a node as typed in parentheses.
  void parenthesize(std::size_t index) { nodes_[index].parenthesized = true; }

  const Node& node(std::size_t index) const { return nodes_[index]; }
  std::size_t root() const { return nodes_.size() - 1; }
  const Node& rootNode() const { return nodes_.back(); }

  // The numbers of the tree from the root, in the order typed.
  std::vector<Decimal> numbers() const;

  // Whether the whole is one operation of two numbers, as A op B.
  bool isSingleOperation() const;

  // The exact value; nothing for a quotient, or when a value worked out
  // has more than kMostDigits digits.
  std::optional<Decimal> value() const;

  // The places the value has, worked out as it is written: a sum as many as
  // its longest part, a product as many as its factors together.
  int places() const { return placesOf(root()); }

  // The residues modulo 9 or 11 of the numbers (numbers() order), each with
  // as many zeros after its places as `shifts` gives it (as alignment()
  // works them out); for 9 they change nothing, as 10 leaves 1.
  std::vector<int> residues(int modulus, const std::vector<int>& shifts) const;

  // The residues of the numbers combined as the expression combines the
  // numbers, modulo `modulus`: the residue of the whole.
  int reduce(const std::vector<int>& residues, int modulus) const;

  // The same, exactly; nothing when that leaves the record.
  std::optional<DecimalInteger> combined(const std::vector<int>& residues) const;

  // How many zeros each number (numbers() order) takes after its places so
  // that the whole has `places` places, a product's first factor taking
  // what its product lacks: the numbers lined up at their points.
  std::vector<int> alignment(int places) const;

  // The residues of the numbers combined as the expression combines them,
  // in its shape: "5 * 5 + 7 * 8 - 2", with its parentheses.
  Text residueShape(const std::vector<int>& residues) const;

 private:
  int placesOf(std::size_t index) const;
  void collectNumbers(std::size_t index, std::vector<Decimal>& found) const;
  void align(std::size_t index, int places, std::vector<int>& shifts) const;
  void appendShape(Text& text, std::size_t index, const std::vector<int>& residues,
                   std::size_t& next) const;
  std::optional<Decimal> valueOf(std::size_t index) const;
  int reduceOf(std::size_t index, const std::vector<int>& residues, int modulus,
               std::size_t& next) const;
  std::optional<DecimalInteger> combinedOf(std::size_t index, const std::vector<int>& residues,
                                           std::size_t& next) const;

  std::vector<Node> nodes_;
};

// The residue of a number modulo 9 (its digits' residue, the point left
// out) or 11 (with `shift` zeros after its places: each moves every digit
// one place up, which changes its sign).
int residueOf(const Decimal& number, int modulus, int shift);

}  // namespace nines::check

#endif  // NINES_CHECK_EXPRESSION_H_
