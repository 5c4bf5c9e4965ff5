// The store of kept sessions (web/page/store.mjs), without a browser, on
// stand-ins for a browser's localStorage and a tab's sessionStorage: the
// newest five are kept, a full store drops the oldest other session before
// it tells of trouble, a store that refuses access keeps nothing and says
// so, and a tab with no session of its own takes a copy of the newest.
import assert from 'node:assert/strict';
import { mock, test } from 'node:test';

import { openStore } from '../../web/page/store.mjs';

// A Storage that holds at most `quota` characters of keys and values.
class FakeStorage {
  constructor(quota = Infinity) {
    this.items = new Map();
    this.quota = quota;
  }

  get length() { return this.items.size; }

  key(i) { return [...this.items.keys()][i] ?? null; }

  getItem(key) { return this.items.get(key) ?? null; }

  setItem(key, value) {
    const others = [...this.items].filter(([each]) => each !== key);
    if ([...others.flat(), key, value].join('').length > this.quota) throw new DOMException('full', 'QuotaExceededError');
    this.items.set(key, value);
  }

  removeItem(key) { this.items.delete(key); }
}

const prefix = 'nines /nines.html ';
// A tab's store: the browser's localStorage, and a sessionStorage of its own.
const tab = (local) => openStore({ localStorage: local, sessionStorage: new FakeStorage() }, prefix);
// The sessions `local` holds, by their entries' first line.
const kept = (local) => [...local.items.values()].map((text) => JSON.parse(text).entries[0]).sort();
// A session of the dialogue, started a second after the last, with entries.
function started(store, ...entries) {
  mock.timers.tick(1000);
  const session = store.fresh('dialogue');
  session.entries.push(...entries);
  return session;
}

const rows = [
  { name: 'the newest five are kept', run() {
    const local = new FakeStorage();
    const store = tab(local);
    for (const name of ['a', 'b', 'c', 'd', 'e', 'f', 'g']) assert.ok(store.keep(started(store, name)));
    return { kept: kept(local), trouble: store.trouble };
  }, expected: { kept: ['c', 'd', 'e', 'f', 'g'], trouble: null } },
  // Room for two sessions of one entry each.
  { name: 'a full store drops the oldest other session, then tells', run() {
    const local = new FakeStorage(450);
    const store = tab(local);
    const sessions = ['a', 'b', 'c'].map((name) => started(store, name));
    const told = sessions.map((session) => {
      mock.timers.tick(1000);
      return store.keep(session);
    });
    const afterThree = kept(local);
    sessions[2].entries.push('x'.repeat(450));
    // Once told, nothing more is kept, even what would fit.
    told.push(store.keep(sessions[2]), store.keep(started(store, 'd')));
    return { told, afterThree, kept: kept(local), trouble: store.trouble };
  }, expected: { told: [true, true, true, false, false], afterThree: ['b', 'c'], kept: ['c'],
                 trouble: 'full' } },
  { name: 'a store that refuses access keeps nothing', run() {
    const refused = () => { throw new DOMException('denied', 'SecurityError'); };
    const store = openStore(Object.defineProperties({}, { localStorage: { get: refused }, sessionStorage: { get: refused } }),
                            prefix);
    const found = store.found('dialogue');
    const session = started(store, 'a');
    return { found, entries: session.entries, keep: store.keep(session), trouble: store.trouble };
  }, expected: { found: null, entries: ['a'], keep: false, trouble: 'refused' } },
  // A tab without its own claim (a new tab, a reopened browser) copies the
  // newest of the mode asked for, under an id of its own; the first tab
  // goes on with its own.
  { name: 'a second tab takes a copy of the newest', run() {
    const local = new FakeStorage();
    const first = tab(local);
    const older = started(first, 'a');
    first.keep(older);
    const newest = started(first, 'b');
    first.keep(newest);
    const second = tab(local);
    const copy = second.found('dialogue');
    second.keep(copy);
    copy.entries.push('c');
    second.keep(copy);
    return { copy: copy.entries, fresh: copy.id !== newest.id, own: second.found('dialogue').id === copy.id,
             first: first.found('dialogue').entries, check: second.found('check'), kept: kept(local) };
  }, expected: { copy: ['b', 'c'], fresh: true, own: true, first: ['b'], check: null, kept: ['a', 'b', 'b'] } },
];

for (const { name, run, expected } of rows) {
  test(name, () => {
    mock.timers.enable({ apis: ['Date'], now: Date.UTC(2026, 10, 30) });
    try {
      assert.deepEqual(run(), expected);
    } finally {
      mock.timers.reset();
    }
  });
}
