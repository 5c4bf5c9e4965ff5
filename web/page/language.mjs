// Which language the page speaks: the one its address asks for
// (nines.html?lang=it, or ?lang=it#check), else the one last picked in the
// page, else the first of the browser's languages that the page speaks,
// else English. A pick is kept in the browser, where its storage allows.
import { languageCodes } from './words.mjs';

const pickKey = 'nines language';

// The code of the language a tag stands for ("it", "pt-BR", "de_CH"), if
// the page speaks it.
function spokenCodeOf(tag) {
  const code = String(tag).split(/[-_]/)[0].toLowerCase();
  return languageCodes.includes(code) ? code : null;
}

function lastPicked() {
  try {
    return localStorage.getItem(pickKey);
  } catch {
    return null;  // a browser that refuses the page its storage
  }
}

export function chooseLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  const tags = [asked, lastPicked(), ...(navigator.languages ?? [navigator.language])];
  return tags.filter((tag) => tag).map(spokenCodeOf).find((code) => code) ?? 'en';
}

// Keeps the language picked, and takes the address's language off it,
// so that the pick holds over a reload.
export function keepPicked(code) {
  try {
    localStorage.setItem(pickKey, code);
  } catch {
    // Not kept: the page speaks it until it is left.
  }
  const query = new URLSearchParams(location.search);
  if (!query.has('lang')) return;
  query.delete('lang');
  const rest = query.toString();
  history.replaceState(null, '', location.pathname + (rest ? `?${rest}` : '') + location.hash);
}
