'use strict';
// Says in plain words that the program cannot run, rather than leave the
// page blank or waiting for ever. Set up before the program's script loads,
// so that an error in that script is told too, and kept to the oldest
// syntax, so that a browser too old for the page's own script is told too.
// showFailure is the page's one global: its script (controls.mjs and what
// it imports) calls it as one, and words the notice in the page's language
// (showFailure.words); until then, and in a browser too old for that
// script, it is told in English.
function showFailure(reason) {
  if (document.documentElement.dataset.failed) return;
  document.documentElement.dataset.failed = 'yes';
  document.getElementById('entry').hidden = true;
  document.getElementById('screen').setAttribute('aria-busy', 'false');
  const status = document.getElementById('status');
  status.className = 'trouble';
  status.textContent = showFailure.words ? showFailure.words(reason) : 'nines cannot run in this browser: ' + reason +
      '. It needs a current browser with JavaScript and WebAssembly turned on.';
}
window.addEventListener('error', (event) => showFailure(event.message || 'a script failed'));
window.addEventListener('unhandledrejection', (event) => showFailure(String(event.reason)));
