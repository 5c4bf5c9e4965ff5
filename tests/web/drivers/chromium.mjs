// Debian's Chromium, headless, driven by playwright-core over CDP: the
// interface of interface.mjs, and a processor slowed down for the benchmark
// (options.slowdown). Every open is a context of its own in one browser; a
// profile is a persistent context, a browser of its own.
import { readdir, readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { setTimeout as sleep } from 'node:timers/promises';

import { knownKey, zoomedViewport } from './interface.mjs';
import { pageUrl, preludeOf, root, storageOf, tapPointOf } from './page.mjs';
import { TabSession, browserOfPlaces } from './tab_session.mjs';

// playwright-core is pinned in web/package.json and installed there.
const { chromium } = createRequire(`${root}web/package.json`)('playwright-core');

const launchOptions = {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  // Root needs --no-sandbox; the rest keep Chromium from reaching for a
  // network that is not there.
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
};
// A busy machine is slow: every wait may take this long.
const timeoutMs = 120000;

export const engine = {
  name: 'chromium', title: 'Chromium', through: 'playwright-core over CDP', cannot: {}, launch: () => launch(),
};

class ChromiumSession extends TabSession {
  constructor(place, tab, owner) {
    super(engine, place, tab, owner);
  }

  // The input method's own CDP command.
  insertText(text) { return this.tab.keyboard.insertText(text); }

  async press(key) {
    knownKey(key);
    if (key !== 'Control+δ') return this.tab.keyboard.press(key);
    // CDP sends a key whose code is not its letter's, as a Greek layout does.
    const cdp = await this.tab.context().newCDPSession(this.tab);
    const control = 2;
    for (const type of ['rawKeyDown', 'keyUp']) {
      await cdp.send('Input.dispatchKeyEvent', { type, modifiers: control, key: 'δ', code: 'KeyD', windowsVirtualKeyCode: 68 });
    }
    await cdp.detach();
  }

  async paste(text) {
    await this.tab.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await this.tab.evaluate((text) => navigator.clipboard.writeText(text), text);
    await this.tab.keyboard.press('Control+V');
  }

  click(name) { return this.tab.getByRole('button', { name, exact: true }).click(); }

  async tap(selector) {
    const { x, y } = await this.evaluate(tapPointOf, selector);
    await this.tab.touchscreen.tap(x, y);
  }

  async save() {
    const [download] = await Promise.all([this.tab.waitForEvent('download'), this.click('Save answers.txt')]);
    return readFile(await download.path());
  }

  printMedia(on = true) {
    this.tabChanged = true;
    return this.tab.emulateMedia({ media: on ? 'print' : null });
  }

  pdf() { return this.tab.pdf({ format: 'Letter' }); }
}

// Starts the place's context: in the shared browser, or with a profile in a
// browser of its own.
async function startContext(place) {
  place.context = place.profile
    ? await chromium.launchPersistentContext(place.profile, { ...launchOptions, ...place.options })
    : await place.browser.newContext(place.options);
  place.context.setDefaultTimeout(timeoutMs);
  if (place.prelude) await place.context.addInitScript({ content: place.prelude });
  place.keptAtStart = null;
}

// Chromium's storage service writes what a page keeps in localStorage to
// the profile some seconds later, or at once when the page's tab closes;
// its shutdown does not wait for the write, and a browser closed before it
// on a busy machine loses what the page kept. So a profile's tabs are
// closed first, and its browser once the profile holds every value they
// kept that it did not hold when the browser started.
async function stopContext(place) {
  if (place.profile) {
    const kept = new Set();
    for (const tab of place.context.pages()) {
      const storage = await tab.evaluate(storageOf).catch(() => null);  // a page with no storage keeps nothing
      for (const value of Object.values(storage?.local ?? {})) kept.add(value);
      await tab.close();
    }
    const written = [...kept].filter((value) => !place.keptAtStart?.has(value));
    const deadline = Date.now() + timeoutMs;
    while (!(await profileHolds(place.profile, written))) {
      if (Date.now() > deadline) throw new Error(`${place.profile} lacks what the page kept`);
      await sleep(50);
    }
  }
  await place.context.close();
}

// Whether the logs of the profile's localStorage database (LevelDB) hold
// each of `values`, as Chromium writes one: Latin-1 after a 1 where it can
// be, else UTF-16 after a 0.
async function profileHolds(profile, values) {
  const folder = `${profile}/Default/Local Storage/leveldb`;
  const names = await readdir(folder).catch(() => []);
  const logs = await Promise.all(names.filter((name) => name.endsWith('.log')).map((name) => readFile(`${folder}/${name}`)));
  const records = Buffer.concat(logs.flatMap(logRecords));
  return values.every((value) => records.includes(/^[\0-\xff]*$/.test(value)
    ? Buffer.concat([Buffer.from([1]), Buffer.from(value, 'latin1')])
    : Buffer.concat([Buffer.from([0]), Buffer.from(value, 'utf16le')])));
}

// The records of a LevelDB log: blocks of 32 KiB, each holding fragments
// with a 7-byte header (checksum, length, type: 1 a whole record, 2 its
// first fragment, 3 a middle one, 4 its last; 0 the zeros that end a block).
function logRecords(log) {
  const records = [];
  let fragments = [];
  for (let block = 0; block < log.length; block += 32768) {
    const end = Math.min(block + 32768, log.length);
    for (let at = block; at + 7 <= end && log[at + 6] !== 0;) {
      const length = log.readUInt16LE(at + 4);
      fragments.push(log.subarray(at + 7, at + 7 + length));
      if (log[at + 6] === 1 || log[at + 6] === 4) {
        records.push(Buffer.concat(fragments));
        fragments = [];
      }
      at += 7 + length;
    }
  }
  return records;
}

// A tab at the page, ready for its first line.
async function openTab(place, owner) {
  const tab = (owner && place.context.pages()[0]) || await place.context.newPage();
  const session = new ChromiumSession(place, tab, owner);
  if (place.slowdown) {
    const cdp = await place.context.newCDPSession(tab);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: place.slowdown });
  }
  await tab.goto(pageUrl);
  await session.settled();
  if (place.profile) place.keptAtStart ??= new Set(Object.values((await tab.evaluate(storageOf)).local));
  return session;
}

export async function launch() {
  const browser = await chromium.launch(launchOptions);
  // The context's options, the script before the page's own, the slowdown.
  const placeOf = ({ viewport, touch, zoom, colorScheme = 'light', slowdown, ...rest }) => {
    const options = { timezoneId: 'UTC', colorScheme, acceptDownloads: true };
    if (viewport) options.viewport = viewport;
    if (zoom) {
      const { width, height, ratio } = zoomedViewport;
      Object.assign(options, { viewport: { width, height }, deviceScaleFactor: ratio });
    }
    if (touch) Object.assign(options, { hasTouch: true, isMobile: true });
    return { browser, options, prelude: preludeOf(rest), slowdown };
  };
  return browserOfPlaces(engine, {
    version: browser.version(),
    keyOf: (options) => {
      const { options: contextOptions, prelude, slowdown } = placeOf(options);
      return JSON.stringify([contextOptions, prelude, slowdown ?? null]);
    },
    placeFor: placeOf,
    start: startContext,
    stop: stopContext,
    openTab,
    closeShared: () => browser.close(),
  });
}
