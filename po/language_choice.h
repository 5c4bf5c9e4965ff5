// Which language a user asks for, read as gettext programs read it.
#ifndef NINES_PO_LANGUAGE_CHOICE_H_
#define NINES_PO_LANGUAGE_CHOICE_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "po/catalog.h"

namespace nines::po {

// The value of an environment variable, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The language to speak: the first of the colon-separated list LANGUAGE
// that the program speaks; else the language of the locale, the first set
// of LC_ALL, LC_MESSAGES and LANG ("it_IT.UTF-8" is Italian, "pt_BR"
// Portuguese); else, with none of them set, the system's own language
// (`system`, a name such as "de-DE", or empty); else English. A locale of
// "C" or "POSIX" is English, LANGUAGE or not.
Language chooseLanguage(const Environment& environment, std::string_view system);

// The language a locale or language name stands for: "it", "it_IT.UTF-8",
// "fr-CA", "pt_BR@euro"; nothing when the program does not speak it.
std::optional<Language> languageOf(std::string_view name);

}  // namespace nines::po

#endif  // NINES_PO_LANGUAGE_CHOICE_H_
