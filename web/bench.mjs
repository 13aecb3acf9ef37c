// The browser version's benchmark (not a test): page load to the first frame drawn, the
// time web_frame takes on Stage 1 while the player looks around, and what a first start
// downloads. Usage: node web/bench.mjs [SITE_DIR]   (default build-web/site)
import {join, resolve} from 'node:path';

import {openBrowser, openGame, repoRoot, touch} from './test/page.mjs';

const site = resolve(process.argv[2] || process.env.DEGUCHI_WEB_SITE || join(repoRoot, 'build-web/site'));
const {browser, server, address} = await openBrowser(site);
try {
  const context = await browser.newContext({viewport: {width: 360, height: 640}, deviceScaleFactor: 2,
    hasTouch: true, isMobile: true, serviceWorkers: 'block'});
  let bytes = 0, files = 0;
  context.on('requestfinished', async (request) => {
    const sizes = await request.sizes().catch(() => null);
    if (sizes) { bytes += sizes.responseBodySize; files++; }
  });
  const page = await openGame(browser, address, '?scene=Stage1', context);
  // Look around the room: four walls, each arrow touched once it has come to rest.
  for (let i = 0; i < 4; i++) await touch(page, 'ArrowRight');
  await page.waitForTimeout(1500);
  await page.evaluate(() => window.deguchi.pictures());
  const timing = await page.evaluate(() => window.deguchi.timing());
  const ms = (v) => (v === null ? '-' : `${v.toFixed(1)} ms`);
  console.log('| what | measured |\n|---|---|');
  console.log(`| page load to the first frame drawn | ${ms(timing.firstFrameMs)} |`);
  console.log(`| web_frame on Stage 1, median / 95th percentile of ${timing.frames} drawn frames | ` +
              `${ms(timing.medianMs)} / ${ms(timing.p95Ms)} |`);
  console.log(`| downloaded to play Stage 1's four walls (no compression by the server) | ` +
              `${(bytes / 1e6).toFixed(1)} MB in ${files} files |`);
} finally {
  await browser.close();
  server.close();
}
