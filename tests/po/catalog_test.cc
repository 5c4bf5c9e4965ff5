// What every catalog the build made must hold: a translation of every text,
// with the same placeholders as the English, and a way of writing numbers
// that the reader can tell apart.
#include <set>
#include <string>

#include "check/voice.h"
#include "gtest/gtest.h"
#include "po/catalog.h"

namespace nines::po {
namespace {

// The placeholders {0}, {1}, ... that a text holds.
std::set<std::string> placeholders(std::string_view text) {
  std::set<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    if (at + 2 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}') {
      found.insert(std::string(text.substr(at, 3)));
    }
  }
  return found;
}

TEST(CatalogTest, EveryTranslationKeepsItsPlaceholders) {
  for (const Catalog& catalog : catalogs()) {
    SCOPED_TRACE(catalog.code);
    for (const Entry& entry : catalog.entries) {
      SCOPED_TRACE(entry.english);
      ASSERT_FALSE(entry.translation(0).empty()) << "not translated";
      if (entry.englishPlural.empty()) {
        EXPECT_EQ(placeholders(entry.translation(0)), placeholders(entry.english));
        continue;
      }
      // A form may leave out the count it stands for ("one place"), but no
      // other placeholder.
      const std::set<std::string> all = placeholders(entry.englishPlural);
      EXPECT_FALSE(entry.translation(1).empty()) << "no plural form";
      for (std::size_t index = 0; !entry.translation(index).empty(); ++index) {
        const std::string_view form = entry.translation(index);
        std::set<std::string> kept = placeholders(form);
        kept.insert("{0}");
        EXPECT_EQ(kept, all) << form;
      }
    }
  }
}

TEST(CatalogTest, EveryLanguageWritesNumbersUnmistakably) {
  for (const Catalog& catalog : catalogs()) {
    SCOPED_TRACE(catalog.code);
    const check::Voice voice(*Language::withCode(catalog.code));
    const check::NumberFormat& numbers = voice.numbers();
    EXPECT_TRUE(numbers.decimalMark == "." || numbers.decimalMark == ",");
    EXPECT_EQ(numbers.groupMarks.find(numbers.decimalMark), std::string_view::npos);
    EXPECT_NE((" " + std::string(numbers.remainderMarks) + " ").find(" r "), std::string::npos);
    EXPECT_NE(voice.cross(), check::Cross::none);
  }
}

}  // namespace
}  // namespace nines::po
