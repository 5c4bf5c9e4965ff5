// Debian's WebKitGTK: MiniBrowser driven by WebKitWebDriver, through
// webdriver.mjs, on an Xvfb display of the driver's own.
import { classicCannot, launchWebDriver } from './webdriver.mjs';

const browser = {
  driver: '/usr/bin/WebKitWebDriver',
  // MiniBrowser needs an X display, and saves downloads in its home folder.
  display: true,
  clipboard: true,
  // MiniBrowser lists each download in a bar under the page, which shrinks
  // it download by download: an open after a download takes a new window.
  windows: true,
  capabilities: ({ dark }) => ({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {
      binary: process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
      args: ['--automation', ...(dark ? ['--dark-mode'] : [])],
    },
  }),
  // WebDriver cannot zoom MiniBrowser: GTK's scale of 2 shows a 1280 px
  // window as 640 CSS px at two device pixels each, as a 200% zoom does.
  environment: ({ zoom }) => (zoom ? { GDK_SCALE: '2' } : {}),
};

export const engine = {
  name: 'webkitgtk', title: 'WebKitGTK', through: 'selenium-webdriver over WebDriver (WebKitWebDriver)',
  cannot: {
    ...classicCannot,
    pdf: 'WebKitWebDriver has no Print Page command',
    reopenBrowser: 'a browser WebKitWebDriver starts keeps its data in memory only (automation mode)',
    phone: 'MiniBrowser\'s window is never narrower than 447 px',
    touch: 'WebKitWebDriver sends a touch pointer\'s actions as a mouse\'s',
  },
  launch: () => launchWebDriver(engine, browser),
};
