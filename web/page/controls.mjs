// The page's controls, and its start: the header's buttons, the entry's
// keys, paste and copy, printing, leaving, the two ways in (the dialogue,
// and checking an answer worked out by hand), and the picker of languages.
import { againButton, confirmNo, confirmYes, confirmation, entry, languagePicker, line, modeButton, printButton, prompt, question, record, saveButton, screen } from './elements.mjs';
import { labelPage } from './labels.mjs';
import { chooseLanguage, keepPicked } from './language.mjs';
import { startSession } from './port.mjs';
import { openStore } from './store.mjs';
import { clearScreen, paragraphBlock, tellStarting } from './view.mjs';
import { fill, message, speak } from './words.mjs';

// Pages opened from files share one store in some browsers: sessions are
// kept under the page's path.
const store = openStore(window, 'nines ' + location.pathname + ' ');

// What the page and the program's runtime use, each tested before a
// session starts, so that a browser without one is told which.
const needs = [
  ['WebAssembly', () => typeof WebAssembly === 'object'],
  ['WebAssembly.compile', () => typeof WebAssembly.compile === 'function'],
  ['WebAssembly.instantiate', () => typeof WebAssembly.instantiate === 'function'],
  ['TextDecoder', () => typeof TextDecoder === 'function'],
  ['TextEncoder', () => typeof TextEncoder === 'function'],
  ['atob', () => typeof atob === 'function'],
];

// The page's two ways in: the dialogue, and checking an answer worked out
// by hand, which the address asks for with #check, so that a link can
// open straight into it.
const modes = {
  dialogue: { other: 'check', hash: '' },
  check: { other: 'dialogue', hash: '#check' },
};
// The failure notice (failure.js) in the page's language from now on.
showFailure.words = (reason) =>
  // TRANSLATORS: {0} is why, as "it has no WebAssembly" or an error the
  // browser gives in its own words.
  /* xgettext:python-brace-format */
  fill(message('nines cannot run in this browser: {0}. It needs a current browser with JavaScript and WebAssembly turned on.'),
       reason);
let mode = location.hash === '#check' ? 'check' : 'dialogue';
let session = null;
// Starts the kept session of this tab (or the newest kept one) or, with
// `fresh`, a new one; or the session `kept` again.
function begin({ fresh = false, kept = null } = {}) {
  labelPage(mode);
  const missing = needs.find(([, has]) => !has());
  if (missing) {
    // TRANSLATORS: {0} is what the browser lacks, as "WebAssembly".
    /* xgettext:python-brace-format */
    showFailure(fill(message('it has no {0}'), missing[0]));
    return;
  }
  clearScreen();
  entry.hidden = false;
  saveButton.disabled = printButton.disabled = true;
  saveButton.hidden = mode === 'check';
  prompt.textContent = '';
  screen.setAttribute('aria-busy', 'true');
  tellStarting();
  const shown = kept ?? ((!fresh && store.found(mode)) || store.fresh(mode));
  againButton.hidden = shown.entries.length === 0;
  session = startSession(shown, store);
}

// Does `action`, asking first when it would lose answers not yet saved:
// inside the page, as a question with two buttons.
function unlessUnsaved(action, otherwise = () => {}) {
  if (!session?.hasUnsavedAnswers()) return action();
  question.textContent = message('answers.txt has answers that are not saved yet.');
  confirmation.hidden = false;
  const answer = (go) => () => {
    confirmation.hidden = true;
    confirmYes.onclick = confirmNo.onclick = null;
    if (go) {
      action();
    } else {
      otherwise();
      (entry.hidden ? saveButton : line).focus();
    }
  };
  confirmYes.onclick = answer(true);
  confirmNo.onclick = answer(false);
  confirmNo.focus();
}

line.addEventListener('keydown', (event) => {
  // An input method's keys (an Enter that picks a word) belong to it.
  if (event.isComposing || event.keyCode === 229) return;
  // Control-D by its letter, or by its place where the layout's letter
  // there is another (Greek, Cyrillic).
  const endOfInput = (event.key.toLowerCase() === 'd' || event.code === 'KeyD') &&
      event.ctrlKey && !event.altKey && !event.metaKey;
  if (event.key !== 'Enter' && !endOfInput) return;
  event.preventDefault();
  const text = line.value;
  line.value = '';
  if (endOfInput) session.endInput(text); else session.typeLine(text);
});
// Pasted lines go to the program one by one, as if each were typed and
// ended with Enter; the last, unended, stays in the entry.
line.addEventListener('paste', (event) => {
  const lines = event.clipboardData.getData('text/plain').split(/\r\n|\r|\n/);
  if (lines.length < 2) return;
  event.preventDefault();
  const last = lines.pop();
  lines[0] = line.value.slice(0, line.selectionStart) + lines[0];
  line.value = last + line.value.slice(line.selectionEnd);
  line.setSelectionRange(last.length, last.length);
  for (const text of lines) session.typeLine(text);
});
// A click or tap on the session puts the cursor back in the entry field,
// unless it selected text to copy.
document.querySelector('main').addEventListener('click', () => {
  if (!entry.hidden && window.getSelection().isCollapsed) line.focus({ preventScroll: true });
});
// Copied text is the program's bytes as they stand, without the line
// breaks a browser adds around the blocks the page lays them out in.
document.addEventListener('copy', (event) => {
  // A field's own text (the entry's) is copied as the browser copies it.
  if (event.target instanceof Element && event.target.closest('input, textarea')) return;
  const selection = window.getSelection();
  const ranges = [...Array(selection.rangeCount).keys()].map((i) => selection.getRangeAt(i))
      .filter((range) => !range.collapsed);
  if (!ranges.some((range) => screen.contains(range.commonAncestorContainer) ||
                              record.contains(range.commonAncestorContainer))) return;
  event.clipboardData.setData('text/plain', ranges.map((range) => range.cloneContents().textContent).join(''));
  event.preventDefault();
});
// An opening on-screen keyboard shrinks the view: keep the entry in it.
window.visualViewport?.addEventListener('resize', () => {
  if (document.activeElement === line) entry.scrollIntoView({ block: 'end' });
});
saveButton.addEventListener('click', () => {
  session.saveAnswers();
  if (!entry.hidden) line.focus({ preventScroll: true });
});
// Prints the record alone, laid out as the screen is; the page stays.
printButton.addEventListener('click', () => {
  if (mode === 'dialogue') {
    record.replaceChildren(paragraphBlock([{ text: session.answersText(), typed: false }]));
    document.documentElement.classList.add('printing-record');
  }
  window.print();
  if (!entry.hidden) line.focus({ preventScroll: true });
});
window.addEventListener('afterprint', () => {
  document.documentElement.classList.remove('printing-record');
  record.replaceChildren();
});
// Leaving the page with answers not yet saved asks first, where the
// browser shows the question (iOS shows none: the kept session stands in).
window.addEventListener('beforeunload', (event) => {
  if (!session?.hasUnsavedAnswers()) return;
  event.preventDefault();
  event.returnValue = '';  // what browsers before preventDefault needed
});
againButton.addEventListener('click', () => unlessUnsaved(() => {
  store.discard(session.kept);
  begin({ fresh: true });
}));
// The other way in, afresh: the session shown now is let go. The address
// says which way the page is in.
const showMode = () => history.replaceState(null, '', location.pathname + location.search + modes[mode].hash);
function switchMode() {
  unlessUnsaved(() => {
    store.discard(session.kept);
    mode = modes[mode].other;
    showMode();
    begin({ fresh: true });
  }, showMode);
}
modeButton.addEventListener('click', switchMode);
// An address edited to the other way (or back) switches as the button does.
window.addEventListener('hashchange', () => {
  if ((location.hash === '#check') !== (mode === 'check')) switchMode();
});
// A language picked is spoken from then on: the session shown comes back
// in it, its entries typed again (the question, if asked, is let go).
languagePicker.addEventListener('change', () => {
  keepPicked(languagePicker.value);
  speak(languagePicker.value);
  confirmation.hidden = true;
  begin({ kept: session?.kept });
});
speak(chooseLanguage());
begin();
