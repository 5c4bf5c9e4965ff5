// The program's words in the user's language. Each text is written in
// English where it is printed, marked so that xgettext finds it, and looked
// up at run time in the catalog the build made of po/<language>.po. A text
// with a placeholder is marked with a comment before it,
// xgettext:python-brace-format, so that msgfmt checks that a translation
// keeps the placeholders {0}, {1}, ... of the English.
#ifndef NINES_PO_CATALOG_H_
#define NINES_PO_CATALOG_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace nines::po {

// A text as written in English; `context` tells two uses of one English
// text apart.
struct Message {
  std::string_view context;
  std::string_view english;
};

// A text that counts something: its English forms for one and for more.
struct CountedMessage {
  std::string_view one;
  std::string_view many;
};

// The marks xgettext looks for.
consteval Message message(std::string_view english) { return {{}, english}; }
consteval Message message(std::string_view context, std::string_view english) {
  return {context, english};
}
consteval CountedMessage counted(std::string_view one, std::string_view many) {
  return {one, many};
}

// One entry of a catalog, as the build writes it from a .po file.
struct Entry {
  std::string_view context;
  std::string_view english;
  std::string_view englishPlural;  // empty for a text with no count
  // msgstr, or msgstr[0], msgstr[1], ... each after a NUL.
  std::string_view translations;

  // The translation for the plural form `index` (0 for a text with no
  // count); empty when the entry has none.
  std::string_view translation(std::size_t index) const;
};

// A language's catalog: its code, its plural rule (which of the
// translations a count takes) and its entries.
struct Catalog {
  std::string_view code;
  std::size_t (*plural)(unsigned long n);
  std::span<const Entry> entries;
};

// The catalogs the build made, one a language.
std::span<const Catalog> catalogs();

// A language the program speaks: English, or one with a catalog.
class Language {
 public:
  static Language english() { return Language(nullptr); }
  // The language of `code` ("it"), if the program speaks it.
  static std::optional<Language> withCode(std::string_view code);

  std::string_view code() const { return catalog_ ? catalog_->code : "en"; }
  bool isEnglish() const { return catalog_ == nullptr; }

  // The text in this language, or in English where the catalog has none.
  std::string_view operator()(const Message& message) const;
  std::string_view operator()(const CountedMessage& message, unsigned long count) const;

  friend bool operator==(const Language& a, const Language& b) {
    return a.catalog_ == b.catalog_;
  }

 private:
  explicit Language(const Catalog* catalog) : catalog_(catalog) {}
  const Entry* find(std::string_view context, std::string_view english) const;

  const Catalog* catalog_;
};

}  // namespace nines::po

#endif  // NINES_PO_CATALOG_H_
