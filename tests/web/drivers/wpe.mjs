// Debian's WPE WebKit 2.38: cog's headless view driven by WPEWebDriver,
// through webdriver.mjs. It has no display, no downloads, no clipboard and
// one view of 800 by 600 px.
import { classicCannot, launchWebDriver } from './webdriver.mjs';

const browser = {
  driver: '/usr/bin/WPEWebDriver',
  display: false,
  clipboard: false,
  windows: false,
  capabilities: () => ({
    browserName: 'cog',
    'wpe:browserOptions': { binary: process.env.COG ?? '/usr/bin/cog', args: ['--automation', '--platform=headless'] },
  }),
  environment: () => ({}),
};

const fixedView = 'cog\'s headless view is 800 by 600 px and WPEWebDriver cannot resize it';
export const engine = {
  name: 'wpe', title: 'WPE WebKit', through: 'selenium-webdriver over WebDriver (WPEWebDriver)',
  cannot: {
    ...classicCannot,
    download: 'cog saves no downloads (the record is taken from the page)',
    pdf: 'WPEWebDriver has no Print Page command',
    secondTab: 'cog shows one view: WPEWebDriver opens no second window',
    reopenBrowser: 'a browser WPEWebDriver starts keeps its data in memory only (automation mode)',
    phone: fixedView,
    window: fixedView,
    zoom: 'cog\'s headless view is 800 px wide, not 1280, and WPEWebDriver cannot resize it',
    touch: 'WPEWebDriver sends a touch pointer\'s actions as a mouse\'s',
    dark: 'cog has no dark colour scheme to ask for',
  },
  launch: () => launchWebDriver(engine, browser),
};
