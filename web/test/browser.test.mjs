// The browser version played in a real Chromium at a phone's portrait size with touch.
// Needs the built page (web/build.sh) in DEGUCHI_WEB_SITE (default build-web/site) and
// Chromium (CHROMIUM, else chromium on PATH). The screenshot comparison also needs the
// desktop program in DEGUCHI_DESKTOP (default build/apps/deguchi/deguchi).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {openBrowser, openGame, phone, repoRoot, touch, waitFor} from './page.mjs';

const site = resolve(process.env.DEGUCHI_WEB_SITE || join(repoRoot, 'build-web/site'));
const desktop = resolve(process.env.DEGUCHI_DESKTOP || join(repoRoot, 'build/apps/deguchi/deguchi'));

let browser, server, address;
before(async () => ({browser, server, address} = await openBrowser(site)));
after(async () => { await browser?.close(); server?.close(); });

// The walkthrough enters the toilet code the one-time-key device draws. While that draw
// goes through std::uniform_int_distribution, whose numbers differ between the desktop's
// standard library and the browser's, the browser draws another code than the script
// expects; platform/random_draw.h draws the same everywhere.
const codeDrawnByLibrary = readFileSync(join(repoRoot, 'src/stage1/solve_manager_stage1.cpp'), 'utf8')
  .includes('uniform_int_distribution');

describe('the page\'s harness', () => {
  const cases = [
    {name: 'plays the Stage 1 walkthrough through the remote room',
     script: readFileSync(join(repoRoot, 'tests/walkthrough/stage1.script'), 'utf8'), ok: true, says: 'succeeded',
     todo: codeDrawnByLibrary && 'the one-time code is drawn by the standard library\'s distribution'},
    {name: 'reports the first command that fails', script: 'wait 1.3\nexpect-scene Nowhere\n', ok: false,
     says: 'Nowhere'},
    // The page's harness has no screenshots; everything else of the album is checked, and
    // its relaunch must find the pictures taken before it.
    {name: 'plays the clue album script, its pictures kept across its relaunch',
     script: readFileSync(join(repoRoot, 'tests/scripts/album/album.script'), 'utf8').replace(/^screenshot .*$/gm, ''),
     ok: true, says: 'succeeded'},
  ];
  for (const c of cases) {
    test(c.name, {todo: c.todo || false}, async () => {
      const page = await openGame(browser, address, '');
      if (c.ok) assert.match(c.script, /^expect-scene RemoteRoom$/m);
      const result = await page.evaluate((text) => window.deguchi.runScript(text), c.script);
      assert.equal(result.ok, c.ok, result.report);
      assert.match(result.report, new RegExp(c.says));
      // The player's game starts again afterwards, its save untouched by the script's.
      assert.equal(await page.evaluate(() => window.deguchi.stored('Save_Stage1_ClearFlg')), '');
      await page.context().close();
    });
  }
});

test('an item picked up by touch is still in the item box after a reload', async () => {
  const page = await openGame(browser, address, '?scene=Stage1');
  await touch(page, 'ArrowRight');
  await touch(page, 'Field_Item_HintPaper');
  const saved = await waitFor(page, () => window.deguchi.stored('Save_Stage1_arrayItem_0') || null);
  assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
  await page.reload();
  await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
  assert.equal(await page.evaluate(() => window.deguchi.stored('Save_Stage1_arrayItem_0')), saved);
  await waitFor(page, () => window.deguchi.object('Image_Box_HintPaper')?.shown || null);
  assert.equal(await page.evaluate(() => window.deguchi.object('Field_Item_HintPaper')?.shown), false);
  await page.context().close();
});

describe('the save', () => {
  test('a browser that refuses storage gets a notice and the game still plays', async () => {
    const context = await browser.newContext(phone());
    await context.addInitScript(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('storage is off', 'SecurityError'); };
    });
    const page = await openGame(browser, address, '?scene=Stage1', context);
    assert.equal(await page.evaluate(() => window.deguchi.storage), 'refused');
    assert.match(await page.locator('#notice').innerText(), /保存できません/);
    await touch(page, 'ArrowRight');
    await touch(page, 'Field_Item_HintPaper');
    await waitFor(page, () => window.deguchi.stored('Save_Stage1_arrayItem_0') || null);
    // Pictures too live in the page for the session.
    await touch(page, 'AlbumCameraButton');
    await waitFor(page, () => window.deguchi.stored('Album_Stage1') || null);
    await touch(page, 'AlbumOpenButton');
    await waitFor(page, () => window.deguchi.object('AlbumThumb_01')?.shown || null);
    await page.evaluate(() => window.deguchi.pictures());
    assert.ok(await page.evaluate(() => window.deguchiPage.view.keptSource('Stage1_01') !== null));
    await context.close();
  });

  test('writes refused for a while (a full disk) reach the save once they can', async () => {
    const page = await openGame(browser, address, '?scene=Stage1');
    await page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => { throw new DOMException('no space', 'QuotaExceededError'); };
    });
    await touch(page, 'ArrowRight');
    await touch(page, 'Field_Item_HintPaper');
    const saved = await waitFor(page, () => window.deguchi.stored('Save_Stage1_arrayItem_0') || null);
    await waitFor(page, () => document.querySelector('#notice').hidden ? null : true);
    assert.match(await page.locator('#notice').innerText(), /空き容量/);
    // A picture taken meanwhile waits with the rest.
    await touch(page, 'AlbumCameraButton');
    await waitFor(page, () => window.deguchi.stored('Album_Stage1') || null);
    await page.evaluate(() => window.deguchiPage.pictures.settled());
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
    await waitFor(page, () => document.querySelector('#notice').hidden || null);
    assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
    await page.reload();
    await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
    assert.equal(await page.evaluate(() => window.deguchi.stored('Save_Stage1_arrayItem_0')), saved);
    assert.deepEqual((await keptInDatabase(page)).map((p) => p.name), ['Stage1_01']);
    await page.context().close();
  });

  test('a damaged save is kept aside and a new one begins', async () => {
    const page = await openGame(browser, address, '?scene=Stage1');
    await page.evaluate(() => window.deguchi.saved());
    await writeToDatabase(page, {save: [['Save_Stage1_StartStage_Flg', {not: 'ours'}], ['Save_Kept', 7]]});
    await page.reload();
    await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
    assert.equal(await page.evaluate(() => window.deguchi.storage), 'damaged');
    assert.match(await page.locator('#notice').innerText(), /壊れて/);
    assert.equal(await page.evaluate(() => window.deguchi.stored('Save_Kept')), '');
    const aside = await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name));
    assert.ok(aside.some((name) => /^deguchi\.damaged-\d{8}-\d{6}$/.test(name)), aside.join(', '));
    await page.context().close();
  });
});

describe('the clue album', () => {
  test('a picture taken by touch is saved, outlives a harness script and a reload, and the menu\'s reset ' +
       'removes it', async () => {
    const page = await openGame(browser, address, '?scene=Stage1');
    await touch(page, 'ArrowRight');
    await touch(page, 'AlbumCameraButton');
    assert.equal(await waitFor(page, () => window.deguchi.stored('Album_Stage1') || null), '1');
    assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
    assert.deepEqual(await keptInDatabase(page), [{name: 'Stage1_01', type: 'image/png', width: 720, height: 1280}]);

    // A script has pictures of its own; the player's game after it still has the player's.
    const script = await page.evaluate(() => window.deguchi.runScript('wait 0.1\nexpect-picture Stage1_01 absent\n'));
    assert.equal(script.ok, true, script.report);
    await touch(page, 'AlbumOpenButton');
    await waitFor(page, () => window.deguchi.object('AlbumThumb_01')?.shown || null);

    await page.reload();
    await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
    await touch(page, 'AlbumOpenButton');
    await waitFor(page, () => window.deguchi.object('AlbumThumb_01')?.shown || null);
    assert.equal(await page.evaluate(() => window.deguchi.object('AlbumThumb_02').shown), false);
    await page.evaluate(() => window.deguchi.pictures());
    // The middle of the thumbnail on screen has the colour of the middle of the picture.
    const colours = await page.evaluate(() => {
      const mean = (ctx, x, y, size) => {
        const data = ctx.getImageData(Math.round(x - size / 2), Math.round(y - size / 2), size, size).data;
        const sum = [0, 0, 0];
        for (let i = 0; i < data.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += data[i + c];
        return sum.map((v) => v / (data.length / 4));
      };
      const thumb = window.deguchi.object('AlbumThumb_01_Picture');
      const screen = window.deguchiPage.view.ctx;
      const picture = document.createElement('canvas');
      picture.width = 720; picture.height = 1280;
      picture.getContext('2d').drawImage(window.deguchiPage.view.keptSource('Stage1_01'), 0, 0);
      const ratio = window.devicePixelRatio;
      return {thumb: mean(screen, thumb.x * ratio, thumb.y * ratio, 10), picture: mean(picture.getContext('2d'), 360, 640, 56)};
    });
    assert.ok(Math.max(...colours.thumb) > 40, `the thumbnail is dark: ${colours.thumb}`);
    for (let c = 0; c < 3; c++) {
      assert.ok(Math.abs(colours.thumb[c] - colours.picture[c]) < 40, JSON.stringify(colours));
    }

    await touch(page, 'AlbumClose');
    await touch(page, 'FieldImageMenu');
    await touch(page, 'Menu_Button_Reset');
    await touch(page, 'MenuPage_Reset_Yes');
    await waitFor(page, () => window.deguchi.stored('Album_Stage1') === '' || null);
    assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
    assert.deepEqual(await keptInDatabase(page), []);
    await page.context().close();
  });

  test('a save from before the album keeps its progress, and pictures are saved beside it', async () => {
    const context = await browser.newContext(phone());
    const before = await context.newPage();
    await before.goto(address + 'icon.svg');
    await writeToDatabase(before, {save: [['Save_Stage1_StartStage_Flg', 1], ['Save_Kept', 'HintPaper']]}, 1);
    await before.close();
    const page = await openGame(browser, address, '?scene=Stage1', context);
    assert.equal(await page.evaluate(() => window.deguchi.storage), 'ok');
    assert.equal(await page.evaluate(() => window.deguchi.stored('Save_Kept')), 'HintPaper');
    await touch(page, 'AlbumCameraButton');
    await waitFor(page, () => window.deguchi.stored('Album_Stage1') || null);
    assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
    assert.deepEqual((await keptInDatabase(page)).map((p) => p.name), ['Stage1_01']);
    await context.close();
  });

  test('pictures hold pixels only while seen: none after a reload, the open album\'s thumbnails while shown, ' +
       'none a while after it closes', async () => {
    const page = await openGame(browser, address, '?scene=Stage1');
    for (const taken of ['1', '1,2', '1,2,3']) {
      await touch(page, 'ArrowRight');
      await touch(page, 'AlbumCameraButton');
      await waitFor(page, (list) => window.deguchi.stored('Album_Stage1') === list || null, taken);
    }
    assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
    // Pictures kept this session let go of their canvases too, once saved and unseen.
    const none = {pictures: 0, rasters: 0};
    const unseen = () => page.waitForFunction(() => {
      const held = window.deguchi.keptPixels();
      return held.pictures === 0 && held.rasters === 0;
    }, null, {timeout: 20000});
    await unseen();

    await page.reload();
    await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
    await page.evaluate(() => window.deguchi.pictures());
    assert.deepEqual(await page.evaluate(() => window.deguchi.keptPixels()), none);

    // Shown, let go, and shown again once decoded anew.
    for (let visit = 0; visit < 2; visit++) {
      await touch(page, 'AlbumOpenButton');
      await waitFor(page, () => window.deguchi.object('AlbumThumb_03')?.shown || null);
      await page.evaluate(() => window.deguchi.pictures());
      assert.equal((await page.evaluate(() => window.deguchi.keptPixels())).pictures, 3);
      for (const thumb of ['AlbumThumb_01_Picture', 'AlbumThumb_02_Picture', 'AlbumThumb_03_Picture']) {
        const colour = await meanOnScreen(page, thumb);
        assert.ok(Math.max(...colour) > 40, `${thumb} is dark: ${colour}`);
      }
      await touch(page, 'AlbumClose');
      await waitFor(page, () => window.deguchi.object('AlbumPanel')?.shown === false || null);
      // Seen a moment ago: still held.
      assert.equal((await page.evaluate(() => window.deguchi.keptPixels())).pictures, 3);
      await unseen();
    }
    await page.context().close();
  });

  test('a damaged picture leaves the album and the database, and the save is not set aside', async () => {
    const page = await openGame(browser, address, '?scene=Stage1');
    await page.evaluate(() => window.deguchi.saved());
    await writeToDatabase(page, {save: [['Album_Stage1', '1']], album: [['Stage1_01', '\x89PNG cut short']]});
    await page.reload();
    await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
    assert.equal(await page.evaluate(() => window.deguchi.storage), 'ok');
    await waitFor(page, () => window.deguchi.object('AlbumCameraButton')?.shown || null);
    assert.equal(await page.evaluate(() => window.deguchi.stored('Album_Stage1')), '');
    assert.equal(await page.evaluate(() => window.deguchi.saved()), true);
    assert.deepEqual(await page.evaluate(() => new Promise((done) => {
      const req = indexedDB.open('deguchi');
      req.onsuccess = () => {
        const keys = req.result.transaction('album').objectStore('album').getAllKeys();
        keys.onsuccess = () => { req.result.close(); done(keys.result); };
      };
    })), []);
    await page.context().close();
  });
});

// The mean colour of a square of the screen about the middle of a named object.
async function meanOnScreen(page, name, size = 10) {
  return page.evaluate(([objectName, side]) => {
    const spot = window.deguchi.object(objectName);
    const ratio = window.devicePixelRatio;
    const data = window.deguchiPage.view.ctx.getImageData(Math.round(spot.x * ratio - side / 2),
      Math.round(spot.y * ratio - side / 2), side, side).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < data.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += data[i + c];
    return sum.map((v) => v / (data.length / 4));
  }, [name, size]);
}

// Writes records into the page's save as another program (or an older page) would: values
// of `save` as they are, each of `album` as a PNG-typed blob of that text. With `version`
// the database is opened at that version, its tables made if it is new.
async function writeToDatabase(page, tables, version) {
  await page.evaluate(([records, at]) => new Promise((done, fail) => {
    const req = at ? indexedDB.open('deguchi', at) : indexedDB.open('deguchi');
    req.onupgradeneeded = () => { for (const name of Object.keys(records)) req.result.createObjectStore(name); };
    req.onsuccess = () => {
      const tx = req.result.transaction(Object.keys(records), 'readwrite');
      for (const [key, value] of records.save || []) tx.objectStore('save').put(value, key);
      for (const [name, text] of records.album || []) {
        tx.objectStore('album').put(new Blob([text], {type: 'image/png'}), name);
      }
      tx.oncomplete = () => { req.result.close(); done(); };
      tx.onerror = () => fail(tx.error);
    };
    req.onerror = () => fail(req.error);
  }), [tables, version]);
}

// The pictures in the page's IndexedDB, each decoded.
async function keptInDatabase(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const req = indexedDB.open('deguchi');
    req.onerror = () => fail(req.error);
    req.onsuccess = () => {
      const table = req.result.transaction('album', 'readonly').objectStore('album');
      const all = table.getAll(), keys = table.getAllKeys();
      all.onsuccess = async () => {
        req.result.close();
        done(await Promise.all(all.result.map(async (blob, i) => {
          const bitmap = await createImageBitmap(blob);
          return {name: keys.result[i], type: blob.type, width: bitmap.width, height: bitmap.height};
        })));
      };
    };
  }));
}

test('Stage 1\'s first wall looks as it does on the desktop', {skip: !existsSync(desktop) && `no ${desktop}`},
  async () => {
    // The same moment: the stage title has gone and the room is still.
    const folder = mkdtempSync(join(tmpdir(), 'deguchi-web-shot-'));
    const desktopShot = join(folder, 'desktop.png');
    writeFileSync(join(folder, 'shot.script'), `wait 6\nexpect-scene Stage1\nscreenshot ${desktopShot}\n`);
    execFileSync(desktop, ['--headless', '--start-scene', 'Stage1', '--data-dir', join(folder, 'data'),
      '--script', join(folder, 'shot.script')], {stdio: 'ignore'});

    const page = await openGame(browser, address, '?scene=Stage1');
    await waitFor(page, () => window.deguchi.object('ArrowRight')?.shown || null);
    await page.waitForTimeout(2500);
    await page.evaluate(() => window.deguchi.pictures());
    const browserShot = await page.screenshot();
    assert.equal(await page.evaluate(() => window.deguchi.scene()), 'Stage1');

    // Text is set by two different font engines and pictures by two SVG renderers, so
    // edges differ a little; a missing picture, a shifted view or a wrong colour does not
    // stay within this.
    const diff = await compare(page, browserShot, readFileSync(desktopShot));
    assert.deepEqual(diff.size, [720, 1280]);
    assert.ok(diff.meanDifference < 3, `mean difference ${diff.meanDifference} of 255`);
    assert.ok(diff.differentShare < 0.02, `${(diff.differentShare * 100).toFixed(2)}% of the pixels differ`);
    await page.context().close();
  });

test('a second visit starts with no network', async () => {
  const page = await openGame(browser, address, '?scene=Stage1');
  await page.evaluate(() => window.deguchi.pictures());
  await page.evaluate(() => window.deguchi.offlineReady);
  await page.context().setOffline(true);
  assert.equal(await page.evaluate(() => fetch('http://127.0.0.1:9/').then(() => 'online', () => 'offline')),
    'offline');
  await page.reload();
  await page.waitForFunction(() => window.deguchi && window.deguchi.ready);
  await waitFor(page, () => window.deguchi.object('ArrowRight')?.shown || null);
  await page.evaluate(() => window.deguchi.pictures());
  const drawn = await page.evaluate(() => window.deguchiPage.view.sprites.filter((s) => s.state === 'ready').length);
  assert.ok(drawn > 10, `${drawn} pictures drawn`);
  await page.context().close();
});

test('a hidden page is paused: the game\'s clock stands still until it is shown again', async () => {
  const page = await openGame(browser, address, '?scene=Stage1');
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {value: h, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  // The stage title holds the arrows back for its first seconds of game time.
  await setHidden(true);
  await page.waitForTimeout(5000);
  await setHidden(false);
  assert.equal(await page.evaluate(() => window.deguchi.object('ArrowRight').shown), false);
  await waitFor(page, () => window.deguchi.object('ArrowRight')?.shown || null);
  await page.context().close();
});

// Headless Chromium lets sound out without a touch, so this shows the clips play after the
// first touch, not that they waited for it.
test('after the first touch the game\'s clips decode and play', async () => {
  const page = await openGame(browser, address, '?scene=Stage1');
  await waitFor(page, () => window.deguchiPage.sound.started.length > 0 || null);
  await touch(page, 'ArrowRight');
  await waitFor(page, () => window.deguchiPage.sound.context.state === 'running' || null);
  const clips = await page.evaluate(async () => {
    const sound = window.deguchiPage.sound;
    const decoded = await Promise.all([...sound.buffers.values()]);
    return {asked: decoded.length, decoded: decoded.filter((b) => b && b.duration > 0).length,
            playing: [...sound.sources.values()].filter((s) => s.node).length};
  });
  assert.ok(clips.asked > 0);
  assert.equal(clips.decoded, clips.asked);
  assert.ok(clips.playing > 0, 'the stage music plays');
  await page.context().close();
});

describe('simulated advertisements from the page address', () => {
  for (const [mode, bannerShown] of [['fill', true], ['nofill', false], ['offline', false]]) {
    test(`?ads=${mode}`, async () => {
      const page = await openGame(browser, address, `?scene=Stage1&ads=${mode}`);
      await waitFor(page, () => window.deguchi.object('ArrowRight')?.shown || null);
      assert.equal(await page.evaluate(() => window.deguchi.object('AdBanner')?.shown === true), bannerShown);
      await page.context().close();
    });
  }
});

// Decodes both PNGs in the page and compares them pixel by pixel: the mean channel
// difference, and the share of pixels where some channel differs by more than 48.
async function compare(page, a, b) {
  return page.evaluate(async ([pngA, pngB]) => {
    const load = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const ctx = canvas.getContext('2d');
      ctx.drawImage(bitmap, 0, 0);
      return {w: bitmap.width, h: bitmap.height, data: ctx.getImageData(0, 0, bitmap.width, bitmap.height).data};
    };
    const [x, y] = await Promise.all([load(pngA), load(pngB)]);
    if (x.w !== y.w || x.h !== y.h) return {size: [y.w, y.h], meanDifference: 255, differentShare: 1};
    let total = 0, different = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) different++;
    }
    const pixels = x.w * x.h;
    return {size: [x.w, x.h], meanDifference: total / (pixels * 3), differentShare: different / pixels};
  }, [a.toString('base64'), b.toString('base64')]);
}
