/*
 * Looks up a text in a language's catalog, falling back to English. Both call operators go through
 * find, a linear search by context and English text, and Entry::translation then walks the
 * NUL-separated forms. A Language with no catalog is English, so find returns null and the English
 * text comes back.
 */
#include "po/catalog.h"

#include <algorithm>

namespace nines::po {

std::string_view Entry::translation(std::size_t index) const {
  std::string_view rest = translations;
  // Each pass drops one form and its NUL: with "uno\0molti", index 1 returns "molti", and index 2
  // runs out of forms and returns empty.
  for (; index > 0 && rest.find('\0') != std::string_view::npos; --index) {
    rest.remove_prefix(rest.find('\0') + 1);
  }
  return index > 0 ? std::string_view() : rest.substr(0, rest.find('\0'));
}

std::optional<Language> Language::withCode(std::string_view code) {
  if (code == "en") return english();
  const std::span<const Catalog> all = catalogs();
  const auto found = std::find_if(all.begin(), all.end(),
                                  [code](const Catalog& c) { return c.code == code; });
  if (found == all.end()) return std::nullopt;
  return Language(&*found);
}

const Entry* Language::find(std::string_view context, std::string_view english) const {
  if (!catalog_) return nullptr;
  const auto found =
      std::find_if(catalog_->entries.begin(), catalog_->entries.end(), [&](const Entry& e) {
        return e.english == english && e.context == context;
      });
  // An entry whose first form is empty counts as untranslated, so the caller falls back to
  // English.
  return found == catalog_->entries.end() || found->translation(0).empty() ? nullptr : &*found;
}

std::string_view Language::operator()(const Message& message) const {
  const Entry* entry = find(message.context, message.english);
  return entry ? entry->translation(0) : message.english;
}

std::string_view Language::operator()(const CountedMessage& message, unsigned long count) const {
  const Entry* entry = find({}, message.one);
  if (!entry) return count == 1 ? message.one : message.many;
  const std::string_view form = entry->translation(catalog_->plural(count));
  // An empty plural form falls back to form 0 of the translation, not to English.
  return form.empty() ? entry->translation(0) : form;
}

}  // namespace nines::po
