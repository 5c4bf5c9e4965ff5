// The steps a page test may need that not every engine's driver can take.
// Each driver declares the steps it cannot take, with the reason (its
// engine's `cannot`); a test names the steps it needs, and in an engine
// that cannot take one of them it is skipped with that reason, and it runs
// in every other.

// Each step, as a reason to skip completes it: "cannot <step>: <why>".
export const steps = {
  download: 'save a download (the bytes "Save answers.txt" gives the browser, saved as a file)',
  printMedia: 'show the page as printed (print media)',
  pdf: 'print the page to a PDF',
  leave: 'close the page and answer the question it asks on leaving',
  secondTab: 'open a second tab of the same browser',
  reopenBrowser: 'close the browser and open it again with the same profile',
  phone: 'hold a phone\'s width (360 to 414 CSS px) upright',
  window: 'size the window in CSS px (a tablet upright; a 1280 px screen)',
  zoom: 'show the page at 200% on a 1280 px screen',
  touch: 'tap with a finger on a touch screen',
  dark: 'show the page in the dark colour scheme',
  slowProcessor: 'slow the processor down',
};

// Why `engine` ({name, cannot}) cannot take those of `needed` it cannot
// take, or null when it can take them all.
export function cannotTake({ cannot }, needed) {
  const unknown = [...needed, ...Object.keys(cannot)].filter((step) => !(step in steps));
  if (unknown.length) throw new Error(`no step ${unknown.join(', ')}; the steps are: ${Object.keys(steps).join(', ')}`);
  const reasons = needed.filter((step) => cannot[step]).map((step) => `cannot ${steps[step]}: ${cannot[step]}`);
  return reasons.length ? reasons.join('; ') : null;
}

// The error a driver throws when asked for a step its engine cannot take:
// the test should have named the step.
export function stepRefused(engine, step) {
  return new Error(`${engine.name} ${cannotTake(engine, [step]) ?? `cannot take the step "${step}"`}` +
                   ' (name the step in the test)');
}

// The steps opening with `options` takes (interface.mjs names the options).
export function stepsToOpen({ viewport, touch, zoom, colorScheme, profile, slowdown }) {
  return [[zoom, 'zoom'], [!zoom && viewport?.width < 600, 'phone'], [!zoom && viewport?.width >= 600, 'window'],
          [touch, 'touch'], [colorScheme === 'dark', 'dark'], [profile, 'reopenBrowser'], [slowdown, 'slowProcessor']]
      .filter(([asked]) => asked).map(([, step]) => step);
}
