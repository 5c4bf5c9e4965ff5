// The language a user asks for, from the environment as gettext programs
// read it, and the system's own where the environment says nothing.
#include "po/language_choice.h"

#include <map>
#include <string>

#include "gtest/gtest.h"

namespace nines::po {
namespace {

struct ChoiceCase {
  std::map<std::string, std::string> environment;
  std::string system;
  std::string language;
};

TEST(LanguageChoiceTest, LanguageListThenLocaleThenSystemThenEnglish) {
  const ChoiceCase cases[] = {
      {{}, "", "en"},
      {{{"LANG", "it_IT.UTF-8"}}, "", "it"},
      {{{"LANG", "pt_BR"}}, "", "pt"},
      {{{"LANG", "de_AT@euro"}}, "", "de"},
      {{{"LANG", "ja_JP.UTF-8"}}, "fr-FR", "en"},
      // The first locale variable set decides; LANGUAGE goes before it.
      {{{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "it_IT"}}, "", "es"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "it_IT"}}, "", "fr"},
      {{{"LC_ALL", ""}, {"LANG", "it_IT"}}, "", "it"},
      {{{"LANGUAGE", "sv:de:it"}, {"LANG", "it_IT.UTF-8"}}, "", "de"},
      {{{"LANGUAGE", "sv"}, {"LANG", "fr_CA.UTF-8"}}, "", "fr"},
      {{{"LANGUAGE", "it"}}, "", "it"},
      // C and POSIX are English, whatever LANGUAGE says.
      {{{"LANGUAGE", "it"}, {"LANG", "C.UTF-8"}}, "", "en"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, "", "en"},
      // With no locale at all, the system's language (Windows').
      {{}, "fr-FR", "fr"},
      {{}, "PT-br", "pt"},
      {{{"LANGUAGE", ":en:"}}, "de-DE", "en"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.system + " " + (c.environment.empty() ? "" : c.environment.begin()->second));
    const Environment environment = [&c](std::string_view name) -> std::optional<std::string> {
      const auto found = c.environment.find(std::string(name));
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(chooseLanguage(environment, c.system).code(), c.language);
  }
}

}  // namespace
}  // namespace nines::po
