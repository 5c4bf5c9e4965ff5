// What the page knows of the program's text (web/page/screen.mjs), without a
// browser, on every recorded dialogue: the screen drawn a stretch at a time
// as the program writes it, with an entry echoed where it reads, and the
// record printed whole, lose no character; every rule and guide is hidden
// and no other line; the quotient's two forms stay in one paragraph; and
// each read finds the prompt the program asked it with.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { test } from 'node:test';

import { linesOf, paragraphsOf, promptIn, splitFinished } from '../../web/page/screen.mjs';
import { recordings } from './dialogues.mjs';

// The program's prompts, as it words them, blanks folded.
const prompts = [
  'Type any character, and <enter> to continue...',
  'Enter your name...',
  'Enter a string of 38 or fewer digits preceded by a - sign if desired or optionally by a + sign. Omit commas. ' +
      '( or enter "x", and enter "x" again, to exit )',
  'Do another? Enter a +/- string of 38 or fewer digits. No commas. ( or enter "x", and enter "x" again, to exit )',
  'Enter a second +/- string of 38 or fewer digits: ( or "x" to exit )',
  'Enter a second +/- string of 38 or fewer digits ( or "x" to exit )',
  'That entry is too long: enter 38 or fewer digits, with a sign if desired.',
];
// Where the program reads: after the blanks under a pause's or the name's
// prompt, or under an operand's guide.
const readPoint = /(continue|name)\.\.\.\n\n?\t\t|-->\|[^\n]*\n {8}/g;
const guides = ['    -->|                                       | <------  (38 spaces + 1)',
                '    -->|                                       |<---'];
const isRule = (text) => /^(\+--)+\+$/.test(text);
const fold = (text) => text.replace(/\s+/g, ' ');

// The runs a screen or record is laid out in, each line's kind: l a line
// of words or numbers, o the joining "or", b empty, d drawn only.
const kinds = (runs) => runs.map(({ paragraph, lines }) => (paragraph ? 'p:' : 'gap:') + lines.map((line) => {
  const text = line.text.replace(/\n$/, '');
  return line.drawn ? 'd' : text.trim() === '' ? 'b' : text === '\t  or' ? 'o' : 'l';
}).join(''));

function checkLines(runs) {
  for (const { lines } of runs) {
    for (const line of lines) {
      const text = line.text.replace(/\n$/, '');
      assert.equal(line.drawn, isRule(text) || guides.includes(text), `drawn or not: ${JSON.stringify(text)}`);
      assert.equal(line.parts.map((part) => part.text).join(''), line.text);
    }
  }
  // Gaps are empty lines; a paragraph holds empty ones only beside an "or"
  // that has a line of its paragraph on either side.
  for (const kind of kinds(runs)) assert.match(kind, /^(gap:b+|p:[ld]+(b*ob*[ld]+)*)$/);
}

for (const { name, golden } of await recordings()) {
  test(name, () => {
    const console = readFileSync(`${golden}.out`, 'utf8');
    const typed = readFileSync(`${golden}.in`, 'utf8').split(/(?<=\n)/);
    // The screen, drawn as the page draws it: at each read, what the
    // program wrote since the last, then the next line typed.
    const runs = [];
    let rest = [];
    let shown = '';
    let from = 0;
    const stretches = [...console.matchAll(readPoint)].map((match) => match.index + match[0].length);
    for (const to of [...stretches, console.length]) {
      const written = console.slice(from, to);
      if (to < console.length) {
        const asked = prompts.filter((each) => fold(written).includes(each))
            .sort((a, b) => fold(written).lastIndexOf(a) - fold(written).lastIndexOf(b)).at(-1);
        assert.equal(promptIn(written), asked, `the prompt before offset ${to}`);
      }
      const entry = typed.shift();
      const pieces = [...rest, { text: written, typed: false }, ...(entry ? [{ text: entry, typed: true }] : [])];
      shown += written + (entry ?? '');
      const drawn = splitFinished(pieces);
      const lines = linesOf(drawn.finished);
      assert.ok(lines.every((line) => line.text.endsWith('\n')), 'an unfinished line drawn');
      assert.doesNotMatch(drawn.rest.map((part) => part.text).join(''), /\n/, 'a finished line left undrawn');
      runs.push(...paragraphsOf(lines));
      rest = drawn.rest;
      from = to;
    }
    const laidOut = runs.flatMap((run) => run.lines.flatMap((line) => line.parts));
    assert.equal([...laidOut, ...rest].map((part) => part.text).join(''), shown);
    assert.equal(stretches.length, prompts.reduce((count, each) => count + fold(console).split(each).length - 1, 0),
                 'a prompt with no read after it');
    checkLines(runs);
    if (existsSync(`${golden}.answers.txt`)) {
      const answers = readFileSync(`${golden}.answers.txt`, 'utf8');
      const record = paragraphsOf(linesOf([{ text: answers, typed: false }]));
      assert.equal(record.flatMap((run) => run.lines.map((line) => line.text)).join(''), answers);
      checkLines(record);
    }
  });
}

// The checking session asks with "> " on a line of its own, after its
// heading, or after the refusal of a line or the verdicts on a calculation;
// and for each line of working with the line's number before "> ", in the
// language it speaks.
// The drawings of the four digits under a check line, in the ways schools
// draw them, are kept from screen readers, and no line beside them.
test('the digits\' drawings', () => {
  const drawings = ['  7 | 4\n ---+---\n  1 | 2\n', '  \\ 7 /\n 1 \\ / 2\n   / \\\n  / 4 \\\n',
                    '     1\n     |\n 7 --+-- 4\n     |\n     2\n'];
  for (const drawing of drawings) {
    const text = `\t\t\t\t\tcio\u00e8 = (7 * 4)  ->  28  ->  1.\n\n${drawing}\n 326\n`;
    const drawn = linesOf([{ text, typed: false }]).map((line) => line.drawn);
    const count = drawing.split('\n').length - 1;
    assert.deepEqual(drawn, [false, false, ...Array(count).fill(true), false, false], drawing);
  }
});

test('the checking session\'s prompts', () => {
  const cases = [
    { written: 'Check your own working. Type a calculation\na line, as A op B = C; nines checks it by\n' +
               'casting out nines and says whether your\nanswer is right. For example:\n\n' +
               '    9866 * -168 = -1657488\n    9866 / -168 = -58 r 122\n\n' +
               'A and B have up to 38 digits, with a sign if\nyou like; op is + - * or / (or \u00d7 \u00f7 :); a\n' +
               'division\'s remainder follows r.\nType x to finish.\n\n> ',
      prompt: 'A and B have up to 38 digits, with a sign if you like; op is + - * or / (or \u00d7 \u00f7 :); ' +
              'a division\'s remainder follows r. Type x to finish.' },
    { written: 'Type a calculation, as 23 * 14 = 322, or x.\n\n> ', prompt: 'Type a calculation, as 23 * 14 = 322, or x.' },
    { written: 'Long multiplication of 9866 by 168: type\neach partial product a line, for the digits\n' +
               'of 168 from its units up, then = and the\nanswer.\n\nline 1> ', prompt: 'line 1>' },
    { written: '\nline 12> ', prompt: 'line 12>' },
    { written: '\nriga 2> ', prompt: 'riga 2>' },
  ];
  for (const { written, prompt } of cases) assert.equal(promptIn(written), prompt);
});
