// The page's own words on its controls, in the language it speaks: the
// title, the buttons, the question's, the entry's label, and the picker of
// languages, each language by its own name.
import { againButton, confirmNo, confirmYes, languagePicker, line, modeButton, printButton, saveButton } from './elements.mjs';
import { languageCodes, message, ownName, spokenCode } from './words.mjs';

export function labelPage(mode) {
  document.documentElement.lang = spokenCode();
  document.title = message('nines: casting out nines');
  saveButton.textContent = message('Save answers.txt');
  printButton.textContent = mode === 'check' ? message('Print the session') : message('Print answers.txt');
  againButton.textContent = message('Start again');
  modeButton.textContent = mode === 'check' ? message('Back to the calculator') : message('Check your working');
  confirmYes.textContent = message('Discard them');
  confirmNo.textContent = message('Go back');
  line.setAttribute('aria-label', message('Your entry: type it, then press Enter'));
  languagePicker.setAttribute('aria-label', message('Language'));
  if (languagePicker.options.length === 0) {
    for (const code of languageCodes) {
      const option = new Option(ownName(code), code);
      option.lang = code;
      languagePicker.append(option);
    }
  }
  languagePicker.value = spokenCode();
}
