// Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver
// BiDi (no geckodriver): the interface of interface.mjs. Every open is a user
// context of its own in one browser; the dark scheme and a profile each take
// a browser launched for them. Downloads go to a folder of the browser's own.
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';

import { greekControlD, knownKey, zoomedViewport } from './interface.mjs';
import { clearDownloads, copiedOf, downloaded, pageUrl, preludeOf, root, tapPointOf, toCopyOf } from './page.mjs';
import { TabSession, browserOfPlaces } from './tab_session.mjs';

const puppeteer = createRequire(`${root}web/package.json`)('puppeteer-core');

// A busy machine is slow: every wait may take this long.
const timeoutMs = 120000;

// Firefox's colour scheme is a preference read at launch: BiDi cannot
// emulate it. A profile folder, when given, keeps what the page stores.
async function launchFirefox({ dark, profile }) {
  const downloads = await mkdtemp(`${tmpdir()}/nines-firefox-`);
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile ?? undefined,
    timeout: timeoutMs,
    protocolTimeout: timeoutMs,
    env: { ...process.env, TZ: 'UTC' },
    extraPrefsFirefox: {
      'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
    },
  });
  return { browser, downloads };
}

// A key with Control held: puppeteer presses one key at a time.
async function withControl(keyboard, letter) {
  await keyboard.down('Control');
  await keyboard.press(letter);
  await keyboard.up('Control');
}

export const engine = {
  name: 'firefox', title: 'Firefox ESR', through: 'puppeteer-core over WebDriver BiDi',
  cannot: {
    printMedia: 'WebDriver BiDi has no media emulation (puppeteer-core would ask CDP)',
    slowProcessor: 'WebDriver BiDi cannot slow the processor (puppeteer-core would ask CDP)',
  },
  launch: () => launch(),
};

class FirefoxSession extends TabSession {
  constructor(place, tab, owner) {
    super(engine, place, tab, owner);
  }

  press(key) {
    knownKey(key);
    if (key === 'Control+D') return withControl(this.tab.keyboard, 'd');
    // A BiDi key action names a character, and Firefox gives δ no key
    // code (code ''): the Greek layout's key is made by a script.
    if (key === 'Control+δ') return this.dispatchKeydown(greekControlD);
    return this.tab.keyboard.press(key);
  }

  // Through the clipboard: copied from a field of the page's, then pasted.
  async paste(text) {
    await this.evaluate(toCopyOf, text);
    await withControl(this.tab.keyboard, 'c');
    await this.evaluate(copiedOf);
    await withControl(this.tab.keyboard, 'v');
  }

  click(name) { return this.tab.click(`::-p-xpath(//button[normalize-space()="${name}"])`); }

  async tap(selector) {
    const { x, y } = await this.evaluate(tapPointOf, selector);
    await this.tab.touchscreen.tap(x, y);
  }

  async save() {
    await clearDownloads(this.place.downloads);
    await this.click('Save answers.txt');
    return downloaded(this.place.downloads, 'answers.txt');
  }

  async pdf() { return Buffer.from(await this.tab.pdf({ format: 'letter' })); }
}

// A place with a profile is a browser of its own, in its default context
// (the one a profile keeps); any other is a user context in a shared browser.
async function startPlace(place) {
  if (place.profile) {
    Object.assign(place, await launchFirefox({ dark: place.dark, profile: place.profile }));
    place.context = place.browser.defaultBrowserContext();
  } else {
    place.context = await place.browser.createBrowserContext();
  }
}

// puppeteer-core's close kills Firefox if it has not ended 5 s after being
// asked to, which a busy machine may keep it from, and a Firefox killed as
// it closes loses what the page kept. So a profile's Firefox is asked to
// close over BiDi and let end; the library's close then only lets it go.
async function closePlace(place) {
  if (!place.profile) return place.context.close();
  const ended = once(place.browser.process(), 'exit');
  await place.browser.connection.send('browser.close', {});
  await ended;
  await place.browser.close();
  await rm(place.downloads, { recursive: true });
}

// A tab at the page, ready for its first line.
// The owner's tab of a place left by a closed session is taken again, as
// it was set up.
async function openTab(place, owner) {
  const left = owner && place.ownerTab && !place.ownerTab.isClosed() ? place.ownerTab : null;
  const tab = left || (owner && place.profile && (await place.context.pages())[0]) || await place.context.newPage();
  const session = new FirefoxSession(place, tab, owner);
  if (!left) {
    tab.setDefaultTimeout(timeoutMs);
    if (place.viewport) await tab.setViewport(place.viewport);
    if (place.prelude) await tab.evaluateOnNewDocument(place.prelude);
    if (owner) place.ownerTab = tab;
  }
  await tab.goto(pageUrl);
  await session.settled();
  return session;
}

export async function launch() {
  // The light scheme's browser, and the dark one's once asked for.
  const shared = { light: launchFirefox({ dark: false }) };
  const { browser } = await shared.light;
  return browserOfPlaces(engine, {
    version: await browser.version(),
    keyOf: ({ viewport, touch, zoom, colorScheme, ...rest }) =>
      JSON.stringify([colorScheme === 'dark', viewport ?? null, Boolean(touch), zoom ?? null, preludeOf(rest)]),
    async placeFor({ viewport, touch, zoom, colorScheme, profile, ...rest }) {
      const dark = colorScheme === 'dark';
      const place = { dark, prelude: preludeOf(rest) };
      // No viewport asked for: the browser's own, 800 by 600.
      if (viewport || touch || zoom) {
        place.viewport = { width: 800, height: 600, ...viewport, hasTouch: Boolean(touch), isMobile: Boolean(touch) };
        if (zoom) {
          const { width, height, ratio } = zoomedViewport;
          Object.assign(place.viewport, { width, height, deviceScaleFactor: ratio });
        }
      }
      if (!profile) {
        const scheme = dark ? 'dark' : 'light';
        shared[scheme] ??= launchFirefox({ dark });
        Object.assign(place, await shared[scheme]);
      }
      return place;
    },
    start: startPlace,
    stop: closePlace,
    openTab,
    async closeShared() {
      for (const launched of Object.values(shared)) {
        const { browser, downloads } = await launched;
        await browser.close();
        await rm(downloads, { recursive: true });
      }
    },
  });
}
