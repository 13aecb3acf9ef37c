// What the browser tests and the benchmark share: the page served on this machine, and
// Debian's Chromium (no browser of Playwright's own) opening it as a phone.
import {execFileSync} from 'node:child_process';
import {dirname, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {serve} from '../serve.mjs';

export const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium found: install it (tools/install-deps.sh) or set CHROMIUM');
}

// A phone held upright: 360 x 640 CSS pixels at two device pixels each, so the canvas has
// the game's own 720 x 1280.
export function phone() {
  return {viewport: {width: 360, height: 640}, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
}

export async function openBrowser(site) {
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/`;
  // This machine's network is closed: Chromium must not reach for its own services.
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  return {browser, server, address};
}

// A new phone (its own storage) unless a context is given, with the game started.
export async function openGame(browser, address, query, context) {
  const ctx = context || await browser.newContext(phone());
  const page = await ctx.newPage();
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.goto(address + query);
  await page.waitForFunction(() => window.deguchi && window.deguchi.ready, null, {timeout: 30000});
  return page;
}

// Waits until fn(arg), run in the page, gives something other than null, and returns it.
export async function waitFor(page, fn, arg, timeout = 20000) {
  const handle = await page.waitForFunction(fn, arg, {timeout});
  return handle.jsonValue();
}

// Touches the middle of a named object, as a finger would, once it is shown and has
// stopped moving (a view sliding in takes no taps).
export async function touch(page, name) {
  let last = null;
  for (;;) {
    const spot = await waitFor(page, (n) => { const o = window.deguchi.object(n); return o && o.shown ? o : null; }, name);
    if (last && Math.abs(last.x - spot.x) < 0.5 && Math.abs(last.y - spot.y) < 0.5) {
      await page.touchscreen.tap(spot.x, spot.y);
      return;
    }
    last = spot;
    await page.waitForTimeout(250);
  }
}
