// What the page shows: the program's text laid out on the screen, one block
// of paragraphs per stretch the program wrote (screen.mjs says where the
// paragraphs are), and the status line above it.
import { againButton, entry, now, screen, status } from './elements.mjs';
import { linesOf, paragraphsOf, splitFinished } from './screen.mjs';
import { counted, fill, message, spokenCode } from './words.mjs';

function pieceNode({ text, typed }) {
  if (!typed) return document.createTextNode(text);
  const span = document.createElement('span');
  span.className = 'typed';
  span.textContent = text;
  return span;
}

// `pieces` as a block of paragraphs, each of its lines made of the pieces'
// text, typed or not; empty lines stand between the paragraphs. Lines drawn
// only for the eye are hidden from screen readers.
export function paragraphBlock(pieces) {
  const block = document.createElement('span');
  block.className = 'lines';
  for (const run of paragraphsOf(linesOf(pieces))) {
    const nodesOf = (line) => line.parts.map(pieceNode);
    if (!run.paragraph) {
      block.append(...run.lines.flatMap(nodesOf));
      continue;
    }
    const paragraph = document.createElement('span');
    paragraph.className = run.lines.length === 1 ? 'paragraph single' : 'paragraph';
    for (const line of run.lines) {
      if (!line.drawn) {
        paragraph.append(...nodesOf(line));
        continue;
      }
      const hidden = document.createElement('span');
      hidden.className = 'drawn';
      hidden.setAttribute('aria-hidden', 'true');
      hidden.append(...nodesOf(line));
      paragraph.append(hidden);
    }
    block.append(paragraph);
  }
  return block;
}

// Puts `unshown` ({text, typed}, written since the screen was drawn) on the
// screen at once: the finished lines in one new block, the unfinished last
// line before the entry field. Earlier blocks are not touched.
export function drawOnScreen(unshown) {
  const { finished, rest } = splitFinished([
    ...[...now.childNodes].map((node) => ({ text: node.textContent, typed: node.nodeType !== Node.TEXT_NODE })),
    ...unshown]);
  if (finished.length) screen.insertBefore(paragraphBlock(finished), entry);
  now.replaceChildren(...rest.map(pieceNode));
}

// Empties the screen for a new session.
export function clearScreen() {
  for (const block of screen.querySelectorAll('.lines')) block.remove();
  now.replaceChildren();
}

export function tell(text, { trouble = false } = {}) {
  status.textContent = text;
  status.className = trouble ? 'trouble' : '';
}

// Whether the status line tells of trouble, which stays until it is mended.
export const tellsTrouble = () => status.className === 'trouble';

export const tellStarting = () => tell(message('Starting…'));

// Whether the status line still says the page is starting.
export const tellsStarting = () => status.textContent === message('Starting…');

// Said once, when the browser's storage first refuses the session: why
// (the store's trouble).
let keptNothingTold = false;
export function tellKeptNothing(trouble) {
  if (keptNothingTold) return;
  keptNothingTold = true;
  const why = trouble === 'full' ? message('its storage is full') : message('it refuses this page its storage');
  // TRANSLATORS: {0} is why: "its storage is full", or "it refuses this
  // page its storage".
  /* xgettext:python-brace-format */
  tell(fill(message('This browser keeps no copy of the session ({0}): save answers.txt before you leave the page.'), why),
       { trouble: true });
}

// "Restored the session of Ada from 10:42, 3 pairs." and how to begin anew.
export function restoredText(kept) {
  const started = new Date(kept.started);
  const pad = (n) => String(n).padStart(2, '0');
  const today = new Date().toDateString() === started.toDateString();
  const when = (today ? '' : started.toLocaleDateString(spokenCode(), { month: 'short', day: 'numeric' }) + ', ') +
      pad(started.getHours()) + ':' + pad(started.getMinutes());
  let restored;
  if (kept.mode === 'check') {
    /* xgettext:python-brace-format */
    restored = fill(message('Restored the checking session from {0}.'), when);
  } else if (kept.name) {
    // TRANSLATORS: {1} is the name typed in the session, {2} when it began
    // ("10:42", or "Mar 3, 10:42"), {0} how many pairs of numbers it holds.
    /* xgettext:python-brace-format */
    restored = fill(counted('Restored the session of {1} from {2}, {0} pair.',
                            'Restored the session of {1} from {2}, {0} pairs.', kept.done), kept.done, kept.name, when);
  } else {
    // TRANSLATORS: {1} is when the session began, {0} how many pairs of
    // numbers it holds.
    /* xgettext:python-brace-format */
    restored = fill(counted('Restored the session from {1}, {0} pair.',
                            'Restored the session from {1}, {0} pairs.', kept.done), kept.done, when);
  }
  // TRANSLATORS: {0} is the name of the button "Start again".
  /* xgettext:python-brace-format */
  return restored + ' ' + fill(message('"{0}" begins a new one.'), againButton.textContent);
}
