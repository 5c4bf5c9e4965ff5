// One session of the program on the page, and the port between the two.
//
// The page starts the program with createNines(module), the program's
// runtime's one global, where `module` holds:
//   page                              the page's side of the port, below
//   instantiateWasm(imports, receive) makes the program's instance (instantiateProgram)
//   arguments                         [] for the dialogue, ['--check'] for the checking session
//   onAbort(what)                     the program stopped: the page tells the failure
//
// The program calls the page (web/page_main.cc), as Module.page:
//   read(capacity) -> Promise<Uint8Array>   the next typed bytes, at most `capacity` of them,
//                                           once there are any; none at the end of input. The
//                                           program waits (Asyncify) until the promise settles
//   write(bytes)                            bytes for the screen (UTF-8, cut anywhere)
//   now() -> seconds                        the clock, in whole seconds since 1970
//   utcOffset(seconds) -> minutes           how far local time ran ahead of UTC when that
//                                           reading was made (60 in Paris in winter)
//   answersPlace() -> text                  the closing screen's line that says where answers.txt is
//   language() -> code                      the language the page speaks ("en", "it"): the checking
//                                           session's and the help's (the dialogue is in English)
//   progress(name, pairsDone)               whose session it is and how many pairs it holds
//   openAnswers()                           answers.txt is opened, empty
//   writeAnswers(bytes)                     bytes for answers.txt
//   ended(exitStatus)                       the session is over; the program makes no more calls
//
// The page answers the program only by settling read()'s promise: with the
// next entry typed (or the rest of one longer than `capacity`), or with no
// bytes once Control-D on an empty line has ended the input.
import { againButton, entry, line, printButton, prompt, saveButton, screen } from './elements.mjs';
import { promptIn } from './screen.mjs';
import { drawOnScreen, restoredText, tell, tellKeptNothing, tellsStarting, tellsTrouble } from './view.mjs';
import { counted, fill, message, spokenCode } from './words.mjs';

// A start that neither reaches the program's first read nor fails within
// this time is told as a failure, whatever held it up.
const startLimitSeconds = 10;

// Makes an instance of the program's WebAssembly for a session (the
// runtime's instantiateWasm hook). The bytes are decoded and compiled for the
// first session only. Everything runs inside promises: the runtime swallows
// what the hook throws, and would leave the page waiting for ever.
let compiledProgram = null;
function instantiateProgram(imports, receiveInstance) {
  compiledProgram ??= new Promise((resolve) => {
    const text = atob(document.getElementById('program').textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    resolve(WebAssembly.compile(bytes));
  });
  compiledProgram.then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receiveInstance(instance))
      .catch((error) => showFailure(String(error)));
  return {};  // the exports come later, through receiveInstance
}

// One session of `kept.mode` ('dialogue', or 'check' for checking an
// answer), kept in `store` as it goes: the program's bytes go to the screen,
// typed entries to the program. The screen holds what a terminal would: the
// output, with each entry where the program read it. A kept session that
// holds entries is restored: they are typed again, with the clock readings
// kept with them, and the screen is drawn once they are all read. Returns
// the controls' side of the session.
export function startSession(kept, store) {
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  let unshown = [];     // {text, typed} written since the screen was drawn
  // Entries typed and not yet read: a line with its line end, the text
  // before a Control-D, or '' for the end of input.
  const typed = [...kept.entries];
  let reading = null;   // the bytes of the entry being read, what is left of them
  let replaying = typed.length > 0;
  const readings = [...kept.clock];  // clock readings to give again
  const zones = new Map();  // each reading's zone offset, by its seconds
  let inputEnded = false;
  let wakeReader = null;
  let writtenSinceRead = '';
  // Said when the screen first settles: a restored session's note.
  let restoredNote = replaying ? restoredText(kept) : '';
  // answers.txt as the program has written it, in pieces, and its size;
  // null until the program opens it.
  let answers = null;
  let answersSize = 0;

  const keep = () => {
    if (!replaying && !store.keep(kept)) tellKeptNothing(store.trouble);
  };

  // answers.txt, whole.
  function answersBytes() {
    if (answers.length !== 1) {
      const whole = new Uint8Array(answersSize);
      let at = 0;
      for (const piece of answers) {
        whole.set(piece, at);
        at += piece.length;
      }
      answers = [whole];
    }
    return answers[0];
  }

  // Puts everything written since the last drawing on the screen at once.
  function draw() {
    drawOnScreen(unshown);
    unshown = [];
    saveButton.disabled = answers === null;
    printButton.disabled = answers === null && kept.mode === 'dialogue';
  }

  // A read that finds nothing typed: the page shows what the program
  // wrote and waits for the next entry.
  function awaitLine() {
    replaying = false;
    draw();
    prompt.textContent = promptIn(writtenSinceRead);
    screen.setAttribute('aria-busy', 'false');
    if (tellsStarting() || restoredNote) tell(restoredNote);
    restoredNote = '';
    if (store.trouble) tellKeptNothing(store.trouble);
    line.focus({ preventScroll: true });
    entry.scrollIntoView({ block: 'end' });
    return new Promise((resolve) => { wakeReader = resolve; });
  }

  // Hands an entry to the program, which reads it when it is ready.
  function enter(text) {
    typed.push(text);
    kept.entries.push(text);
    keep();
    if (!tellsTrouble()) tell('');
    if (wakeReader) {
      screen.setAttribute('aria-busy', 'true');
      const wake = wakeReader;
      wakeReader = null;
      wake();
    }
  }

  // A kept reading, or the page's clock (and its zone) now.
  function clockReading() {
    if (readings.length > 0) return readings.shift();
    const seconds = Math.floor(Date.now() / 1000);
    const reading = { seconds, zone: new Date(seconds * 1000).getTimezoneOffset() };
    kept.clock.push(reading);
    keep();
    return reading;
  }

  // The page's side of the port (see the top of this file).
  const page = {
    async read(capacity) {
      clearTimeout(startLimit);
      while (!reading && typed.length === 0 && !inputEnded) await awaitLine();
      if (!reading) {
        if (inputEnded) return new Uint8Array(0);
        const text = typed.shift();
        if (text === '') {
          inputEnded = true;
          return new Uint8Array(0);
        }
        unshown.push({ text, typed: true });
        writtenSinceRead = '';
        reading = encoder.encode(text);
      }
      const bytes = reading.subarray(0, capacity);
      reading = reading.length > capacity ? reading.subarray(capacity) : null;
      return bytes;
    },
    write(bytes) {
      const text = decoder.decode(bytes, { stream: true });
      if (text) unshown.push({ text, typed: false });
      writtenSinceRead += text;
    },
    now() {
      const { seconds, zone } = clockReading();
      zones.set(seconds, zone);
      return seconds;
    },
    utcOffset(seconds) {
      // The browser's zone offset is UTC less local time.
      return -(zones.get(seconds) ?? new Date(seconds * 1000).getTimezoneOffset());
    },
    // By the button that saves it.
    // The dialogue's closing screen is English in every language: the line
    // names the button as the page shows it.
    answersPlace() {
      return fill('Save it with the button "{0}" on this page.', saveButton.textContent);
    },
    language: spokenCode,
    progress(name, done) {
      kept.name = name;
      kept.done = done;
      keep();
    },
    openAnswers() {
      answers = [];
    },
    writeAnswers(bytes) {
      answers.push(bytes);
      answersSize += bytes.length;
    },
    ended(exitStatus) {
      replaying = false;
      draw();
      entry.hidden = true;
      screen.setAttribute('aria-busy', 'false');
      const ending = exitStatus === 0 ? message('The session has ended.')
        /* xgettext:python-brace-format */
        : fill(message('The session has ended with an error (exit status {0}).'), exitStatus);
      const saving = saveButton.disabled ? '' : message('You can still save or print answers.txt.');
      tell([restoredNote, ending, saving].filter((text) => text).join(' '));
      restoredNote = '';
      if (store.trouble) tellKeptNothing(store.trouble);
      againButton.hidden = false;
      (saveButton.disabled ? againButton : saveButton).focus({ preventScroll: true });
      window.scrollTo(0, document.documentElement.scrollHeight);
    },
  };

  // Cleared by the program's first read.
  const tooSlow = counted('it did not start within one second', 'it did not start within {0} seconds', startLimitSeconds);
  const startLimit = setTimeout(() => showFailure(fill(tooSlow, startLimitSeconds)), startLimitSeconds * 1000);
  createNines({ page, instantiateWasm: instantiateProgram,
                arguments: kept.mode === 'check' ? ['--check'] : [],
                /* xgettext:python-brace-format */
                onAbort: (what) => showFailure(fill(message('the program stopped ({0})'), what)) })
      .catch((error) => showFailure(String(error)));

  // The controls' side.
  return {
    kept,
    // The keyboard's: a line typed and Enter.
    typeLine(text) {
      enter(text + '\n');
    },
    // Control-D, as on a terminal: the text typed so far goes without a
    // line end; on an empty line it ends the input.
    endInput(text) {
      enter(text);
    },
    saveAnswers() {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([answersBytes()], { type: 'text/plain' }));
      link.download = 'answers.txt';
      link.click();
      kept.saved = answersSize;
      keep();
      // The browser reads the file from the URL after the click returns,
      // some of them only once the user has chosen where it goes.
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    answersText() {
      return new TextDecoder().decode(answersBytes());
    },
    // The session only ever adds to answers.txt, so a size other than the
    // saved one means answers not yet saved.
    hasUnsavedAnswers() {
      return answers !== null && answersSize !== kept.saved;
    },
  };
}
