// The page's own words in the language it speaks. Each is written in
// English where it is used and marked as xgettext finds it (po/sources.sh):
// message('text'), message('context', 'text') where one English text has
// two uses, counted('one …', '{0} …s', n) for a count; fill() puts the
// values in a text's placeholders {0}, {1}, … The translations are the
// page's catalogs, which make_page.mjs makes from po/*.po (catalogs.mjs).
import { catalogs } from './catalogs.mjs';

let spoken = { code: 'en', catalog: null };

// The codes of the languages the page speaks, English first.
export const languageCodes = ['en', ...catalogs.map((catalog) => catalog.code)];

// Speaks the language of `code`, one of languageCodes.
export function speak(code) {
  spoken = { code, catalog: catalogs.find((catalog) => catalog.code === code) ?? null };
}

// The code of the language spoken.
export const spokenCode = () => spoken.code;

const translation = (key) => spoken.catalog?.messages[key];

export function message(contextOrText, text) {
  const key = text === undefined ? contextOrText : `${contextOrText}\u0004${text}`;
  const found = translation(key);
  return typeof found === 'string' ? found : (text ?? contextOrText);
}

export function counted(one, many, n) {
  const forms = translation(one);
  if (!Array.isArray(forms)) return n === 1 ? one : many;
  return forms[Math.min(spoken.catalog.plural(n), forms.length - 1)];
}

export const fill = (text, ...values) => text.replace(/\{(\d+)\}/g, (_, index) => String(values[index]));

// The name of the language of `code` in its own words, as the picker of
// languages lists it.
export function ownName(code) {
  const before = spoken;
  speak(code);
  // TRANSLATORS: the name of your language in your language, as the page's
  // picker of languages lists it: Italiano, Français.
  const name = message('language name', 'English');
  spoken = before;
  return name;
}
