// The engines the page tests run in, and the lanes that run them: every
// test once per engine, as many engines side by side as the machine has
// processors (more only crowd each other), one test at a time in each.
// NINES_ENGINES (names, comma-separated) runs only those.
import { availableParallelism } from 'node:os';
import { after, describe } from 'node:test';

import { zoomedViewport } from './interface.mjs';
import { viewportOf } from './page.mjs';
import { cannotTake } from './steps.mjs';

// Each engine's driver, by the engine's name.
const drivers = ['chromium', 'firefox', 'webkitgtk', 'wpe'];

// The engines NINES_ENGINES names, or all; their drivers' declarations
// (each driver file's engine), loaded only for those.
async function chosenEngines() {
  const names = process.env.NINES_ENGINES?.split(',') ?? drivers;
  const unknown = names.filter((name) => !drivers.includes(name));
  if (unknown.length) throw new Error(`no engine ${unknown.join(', ')}; the engines are: ${drivers.join(', ')}`);
  return Promise.all(drivers.filter((name) => names.includes(name))
      .map(async (name) => (await import(`./${name}.mjs`)).engine));
}
const engines = await chosenEngines();

// A busy machine is slow, but a test that hangs must still end.
const testTimeoutMs = 300000;

// One engine's lane: its browser, launched by the first test that opens the
// page (so that a run of no test in it starts nothing), and closed after.
class Lane {
  constructor(engine) {
    this.engine = engine;
    this.browser = null;
  }

  async open(options) {
    this.browser ??= this.engine.launch().then((browser) => {
      console.log(`${this.engine.title}: ${browser.version}, through ${this.engine.through}`);
      return browser;
    });
    const session = await (await this.browser).open(options);
    // The window is what was asked for, whatever the driver did to get it.
    const asked = options?.zoom ? zoomedViewport : options?.viewport;
    if (asked) {
      const got = await session.evaluate(viewportOf);
      const want = { ratio: 1, ...asked };
      if (got.width !== want.width || got.height !== want.height || got.ratio !== want.ratio) {
        throw new Error(`the window is ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
      }
    }
    return session;
  }

  // A test's options: skipped, with the reason, if the engine's driver
  // cannot take one of `steps` (names from steps.mjs).
  needs(...steps) {
    const why = cannotTake(this.engine, steps);
    return why ? { skip: why } : { timeout: testTimeoutMs };
  }

  async close() {
    if (this.browser) await (await this.browser).close();
  }
}

// Defines the tests of `define(lane)` once in every engine's lane.
export function inEveryEngine(define) {
  describe('in every engine', { concurrency: availableParallelism() }, () => {
    for (const engine of engines) {
      describe(engine.title, { concurrency: 1 }, () => {
        const lane = new Lane(engine);
        after(() => lane.close());
        define(lane);
      });
    }
  });
}
