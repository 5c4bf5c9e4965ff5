/*
 * Picks the program's language as gettext programs do. chooseLanguage finds the locale, then tries
 * the LANGUAGE list, then the locale or system name. languageOf turns each candidate into a
 * Language through Language::withCode.
 */
#include "po/language_choice.h"

namespace nines::po {

std::optional<Language> languageOf(std::string_view name) {
  // Keeps the code before any territory, codeset or modifier and lowercases it, so "PT_br.UTF-8"
  // gives "pt".
  const std::string_view code = name.substr(0, name.find_first_of("_-.@"));
  if (code.empty()) return std::nullopt;
  std::string lower(code);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return Language::withCode(lower);
}

Language chooseLanguage(const Environment& environment, std::string_view system) {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environment(variable);
    if (value && !value->empty()) {
      locale = *value;
      break;
    }
  }
  const std::string_view base = std::string_view(locale).substr(0, locale.find('.'));
  // "C.UTF-8" also has the base "C" and means English.
  if (base == "C" || base == "POSIX") return Language::english();
  if (const std::optional<std::string> list = environment("LANGUAGE")) {
    std::string_view rest = *list;
    while (!rest.empty()) {
      const std::size_t end = rest.find(':');
      // Names the program does not speak, and empty items between colons, are skipped. When find
      // returns npos, substr takes the rest.
      if (const std::optional<Language> found = languageOf(rest.substr(0, end))) return *found;
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
  }
  const std::string_view named = locale.empty() ? system : std::string_view(locale);
  return languageOf(named).value_or(Language::english());
}

}  // namespace nines::po
