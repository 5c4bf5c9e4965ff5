// Makes the self-contained page, nines.html, from its sources in page/: the
// markup, page.html, names each part where it goes as {{{ name }}}:
//  - a file of page/, its text as it stands (the style, the failure notice);
//  - a module of page/ (name.mjs), as one script with the modules it
//    imports, each once and before the module that imports it;
//  - catalogs.mjs, which no file of page/ holds: the page's words in each
//    language, made from the .po files (page_catalogs.mjs);
//  - SCRIPT, the program's script, and PROGRAM, its WebAssembly,
//    base64-coded. Kept out of the script's source, those bytes are read
//    once as page text and never parsed as JavaScript, which takes a slow
//    machine several times longer. They are not compressed: a browser
//    without DecompressionStream (Safari before 16.4) could not unpack them,
//    and every browser takes the same path.
//
// An inline script cannot import, and an import map is newer than some
// browsers the page runs in (WPE WebKit 2.38, Safari 15), so the modules are
// joined here: each runs in a function of its own, its import lines taken
// out and "export" taken off its declarations, and gives what it exports
// to the modules after it by name. An import line must stand on one line,
// as import { a, b } from './name.mjs';, and an export must be a declared
// function, class or constant.
//
// Usage: node make_page.mjs SOURCES SCRIPT WASM PAGE PO_DIR LANGUAGES
// (LANGUAGES: the codes of the catalogs in PO_DIR, comma-separated)
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';

import { catalogsModule } from './page_catalogs.mjs';

const [sources, script, wasm, page, poDir, languages] = process.argv.slice(2);
const catalogs = 'catalogs.mjs';
if (existsSync(`${sources}/${catalogs}`)) throw new Error(`${sources}/${catalogs} stands where the catalogs go`);
const source = (name) => (name === catalogs
  ? catalogsModule(poDir, languages ? languages.split(',') : [])
  : readFileSync(`${sources}/${name}`, 'utf8'));
const used = new Set(['page.html']);

// The module `entry` and the modules it imports, as one script.
function joinModules(entry) {
  const modules = new Map();  // by name, in the order they run
  const visit = (name, importers) => {
    if (importers.includes(name)) throw new Error(`${[...importers, name].join(' imports ')}: a cycle`);
    if (modules.has(name)) return;
    used.add(name);
    const body = [];
    const imports = [];
    const exports = [];
    for (const line of source(name).split('\n')) {
      const imported = line.match(/^import \{([\w$, ]+)\} from '\.\/([\w-]+\.mjs)';$/);
      const exported = line.match(/^export ((?:async )?(?:function\*?|class|const) ([\w$]+).*)$/);
      if (imported) {
        imports.push({ from: imported[2], names: imported[1].split(',').map((each) => each.trim()) });
      } else if (exported) {
        exports.push(exported[2]);
        body.push(exported[1]);
      } else if (/^(import|export)\b/.test(line)) {
        throw new Error(`${name}: "${line}" is not an import or export make_page.mjs reads`);
      } else {
        body.push(line);
      }
    }
    for (const { from } of imports) visit(from, [...importers, name]);
    for (const { from, names } of imports) {
      const missing = names.filter((each) => !modules.get(from).exports.includes(each));
      if (missing.length) throw new Error(`${name} imports ${missing.join(', ')}, which ${from} does not export`);
    }
    modules.set(name, { body, exports });
  };
  visit(entry, []);
  const given = new Map();
  const parts = [...modules].map(([name, { body, exports }]) => {
    for (const each of exports) {
      if (given.has(each)) throw new Error(`${name} and ${given.get(each)} both export ${each}`);
      given.set(each, name);
    }
    const run = `(() => {\n${body.join('\n')}\n${exports.length ? `return { ${exports.join(', ')} };\n` : ''}})();`;
    return `// ${name}\n${exports.length ? `const { ${exports.join(', ')} } = ${run}` : run}`;
  });
  return `'use strict';\n(() => {\n${parts.join('\n')}\n})();\n`;
}

function part(name) {
  if (name === 'SCRIPT') return readFileSync(script, 'utf8');
  if (name === 'PROGRAM') return readFileSync(wasm).toString('base64');
  used.add(name);
  return name.endsWith('.mjs') ? joinModules(name) : source(name);
}

const filled = new Set();
const text = source('page.html').replace(/\{\{\{ ([\w.-]+) \}\}\}/g, (_, name) => {
  const text = part(name);
  // Such text would end its element early (base64 has no "<").
  if (/<\/(script|style)/i.test(text)) throw new Error(`${name} holds "</script" or "</style"`);
  filled.add(name);
  return text;
});
for (const name of ['SCRIPT', 'PROGRAM']) {
  if (!filled.has(name)) throw new Error(`page.html lacks {{{ ${name} }}}`);
}
const unused = readdirSync(sources).filter((name) => !used.has(name));
if (unused.length) throw new Error(`page.html uses no ${unused.join(', ')}`);
writeFileSync(page, text);
