// Sessions are kept in the browser's storage as they happen, so that a
// reload, a discarded tab or a closed browser loses nothing. A session is
// the entries typed and the clock readings the program made: typed again
// into a fresh program, with the same readings, they give back every byte
// of the screen and of answers.txt. Each tab finds its own session again
// through sessionStorage; a tab without one takes a copy of the newest
// kept session, so that two tabs never add to one. Any access may throw
// (a private window, blocked site data, a full store): the page then
// keeps nothing, and says so once.

// The store of the sessions kept under `prefix` in `places`' localStorage
// and sessionStorage (the window's, on the page), read only when used.
export function openStore(places, prefix) {
  const mostKept = 5;
  let trouble = null;
  const attempt = (action, otherwise) => {
    try {
      return action();
    } catch (error) {
      trouble ??= /quota/i.test(error?.name) ? 'full' : 'refused';
      return otherwise;
    }
  };
  const keys = () => {
    const found = [];
    for (let i = 0; i < places.localStorage.length; ++i) {
      const key = places.localStorage.key(i);
      if (key?.startsWith(prefix)) found.push(key);
    }
    return found;
  };
  const read = (key) => {
    try {
      return JSON.parse(places.localStorage.getItem(key));
    } catch {
      return null;  // written by something else: not a session
    }
  };
  // The kept sessions, newest first.
  const newestFirst = () => keys().map(read).filter((kept) => kept?.entries)
      .sort((a, b) => b.updated - a.updated);
  const claim = (kept) => attempt(() => places.sessionStorage.setItem(prefix, kept.id));
  const newId = () => Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
  const written = new Set();
  const write = (kept) => {
    kept.updated = Date.now();
    const text = JSON.stringify(kept);
    for (;;) {
      try {
        places.localStorage.setItem(prefix + kept.id, text);
        break;
      } catch (error) {
        // A full store makes room by the oldest other session first.
        const oldest = newestFirst().filter((other) => other.id !== kept.id).at(-1);
        if (!/quota/i.test(error?.name) || !oldest) throw error;
        places.localStorage.removeItem(prefix + oldest.id);
      }
    }
    // A session joins the kept ones: the oldest beyond the newest few go.
    if (written.has(kept.id)) return;
    written.add(kept.id);
    for (const old of newestFirst().slice(mostKept)) places.localStorage.removeItem(prefix + old.id);
  };
  return {
    // Why nothing is kept: the storage is 'full', or 'refused' to the
    // page; null while it keeps.
    get trouble() { return trouble; },
    // A new session of `mode`, claimed by this tab.
    fresh(mode) {
      const started = Date.now();
      const kept = { id: newId(), mode, started, updated: started, entries: [], clock: [],
                     saved: null, name: '', done: 0 };
      claim(kept);
      return kept;
    },
    // This tab's own session of `mode` or else a copy of the newest kept
    // one of `mode`, claimed by this tab; null when none is kept.
    found(mode) {
      return attempt(() => {
        const own = places.sessionStorage.getItem(prefix);
        const mine = own && read(prefix + own);
        if (mine?.entries && mine.mode === mode) return mine;
        const newest = newestFirst().find((kept) => kept.mode === mode);
        if (!newest) return null;
        const copy = { ...newest, id: newId() };
        claim(copy);
        return copy;
      }, null);
    },
    // Writes the session as it stands; false once nothing can be kept.
    keep(kept) {
      return trouble === null && attempt(() => {
        write(kept);
        return true;
      }, false);
    },
    discard(kept) {
      attempt(() => places.localStorage.removeItem(prefix + kept.id));
    },
  };
}
