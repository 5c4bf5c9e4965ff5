// The page's catalogs, made from the .po files as the module catalogs.mjs
// that words.mjs imports: for each language its code, its plural rule and
// the translations of the page's own words (the entries marked in
// web/page/). A .po header's plural rule is a C expression; the page may
// not evaluate text (its policy forbids eval), so the rule is checked to
// be one of n, numbers and operators, and written into the module as the
// body of a function. Untranslated, fuzzy and obsolete entries are left
// out: the page says those in English.
import { readFileSync } from 'node:fs';

const escapes = { n: '\n', t: '\t', r: '\r', '"': '"', '\\': '\\' };

// The text of a .po string, "..." with C escapes.
function unquote(quoted, where) {
  return quoted.slice(1, -1).replace(/\\(.)/g, (_, c) => {
    if (!(c in escapes)) throw new Error(`${where}: no escape \\${c}`);
    return escapes[c];
  });
}

// The entries of a .po file, each {context, id, plural, strings, fuzzy,
// references}; entries stand a blank line apart.
function entriesOf(path) {
  return readFileSync(path, 'utf8').split(/\n\s*\n/).map((block) => {
    const entry = { context: '', id: null, plural: null, strings: [], fuzzy: false, references: [] };
    let field = null;
    for (const line of block.split('\n')) {
      const keyword = line.match(/^(msgctxt|msgid|msgid_plural|msgstr)(?:\[(\d)\])? (".*")$/);
      if (keyword) {
        const [, name, index, quoted] = keyword;
        field = { msgctxt: 'context', msgid: 'id', msgid_plural: 'plural', msgstr: Number(index ?? 0) }[name];
        (typeof field === 'number' ? entry.strings : entry)[field] = unquote(quoted, path);
      } else if (/^".*"$/.test(line) && field !== null) {
        (typeof field === 'number' ? entry.strings : entry)[field] += unquote(line, path);
      } else if (line.startsWith('#,')) {
        entry.fuzzy ||= /\bfuzzy\b/.test(line);
      } else if (line.startsWith('#:')) {
        entry.references.push(...line.slice(2).trim().split(/\s+/));
      } else if (line !== '' && !line.startsWith('#')) {
        throw new Error(`${path}: cannot read the line ${JSON.stringify(line)}`);
      }
    }
    return entry;
  }).filter((entry) => entry.id !== null);  // an obsolete entry (#~) has none
}

// The header's plural rule as JavaScript: the C expression of Plural-Forms
// with its truth values made numbers.
function pluralRule(header, path) {
  const rule = header.match(/^Plural-Forms:.*\bplural=([^;]*);/m)?.[1].trim();
  if (!rule) throw new Error(`${path}: no Plural-Forms in its header`);
  if (!/^[\sn\d()?:%<>=!&|+*-]+$/.test(rule) || /(^|[^=!<>])=(?!=)/.test(rule)) {
    throw new Error(`${path}: the plural rule "${rule}" is not an expression of n`);
  }
  return `(n) => Number(${rule})`;
}

// The source of catalogs.mjs for the languages `codes`, each with its
// catalog `${poDir}/${code}.po`.
export function catalogsModule(poDir, codes) {
  const catalogs = codes.map((code) => {
    const path = `${poDir}/${code}.po`;
    const entries = entriesOf(path);
    const header = entries.find((entry) => entry.id === '' && entry.context === '');
    if (!header) throw new Error(`${path}: no header`);
    const messages = {};
    for (const { context, id, plural, strings, fuzzy, references } of entries) {
      const translated = strings.length > 0 && strings.every((text) => text !== '');
      if (id === '' || fuzzy || !translated || !references.some((where) => where.startsWith('web/page/'))) continue;
      messages[(context ? `${context}\u0004` : '') + id] = plural === null ? strings[0] : strings;
    }
    return `  { code: ${JSON.stringify(code)}, plural: ${pluralRule(header.strings[0], path)},\n` +
           `    messages: ${JSON.stringify(messages)} },\n`;
  });
  return `// Made by make_page.mjs from ${codes.map((code) => `po/${code}.po`).join(', ')}.\n` +
         `export const catalogs = [\n${catalogs.join('')}];\n`;
}
