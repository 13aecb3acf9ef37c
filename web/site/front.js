// The page around the game: draws the game's draw list on the canvas, turns touches and
// clicks into taps, pauses the game when the page is hidden, and gives tests
// `window.deguchi` (the harness and a few readings of the page).
// Everything stays inside this function (the game's module defines globals such as `run`);
// the page's objects go out as window.deguchiPage, window.deguchi and window.Module.
(() => {
'use strict';

const params = new URLSearchParams(location.search);
const FONT = 'DeguchiSans';
const MESSAGES = {
  refused: 'この端末のブラウザでは進行状況を保存できません。このまま遊べますが、ページを閉じると進行状況は消えます。',
  damaged: '保存データが壊れていたため、新しく始めます（壊れたデータは別に残してあります）。',
  failing: '進行状況を保存できません（空き容量がありません）。保存できるようになりしだい書き込みます。',
};

class CanvasView {
  constructor(canvas) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', {alpha: false});
    this.sprites = [];        // index -> {url, img, state, rasters}
    this.loading = 0;
    this.changed = true;      // something arrived or the size changed: draw again
    this.fontMetrics = null;
    this.lastFont = '';
    this.scale = 1; this.ox = 0; this.oy = 0;
    this.recording = null;    // the draw calls of a kept picture being made
    this.keptSource = () => null;  // name -> the kept picture to draw under "kept/<name>", null while it decodes
    this.frames = 0;          // frames drawn on the screen so far
  }

  fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(this.canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(this.canvas.clientHeight * ratio));
    if (this.canvas.width !== w || this.canvas.height !== h) {
      this.canvas.width = w;
      this.canvas.height = h;
      this.changed = true;
    }
  }

  beginFrame(scale, ox, oy) {
    const ctx = this.ctx;
    ctx.restore();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(Math.round(ox), Math.round(oy), Math.round(720 * scale), Math.round(1280 * scale));
    ctx.clip();
    ctx.imageSmoothingQuality = 'high';
    this.scale = scale; this.ox = ox; this.oy = oy;
    this.frames++;
  }

  nameSprite(index, url) { this.sprites[index] = {url, img: null, state: url ? 'new' : 'failed', rasters: new Map()}; }
  // A sprite drawn from a kept picture, looked up each time it is drawn.
  nameKeptSprite(index, picture) { this.sprites[index] = {url: '', kept: picture, img: null, state: 'kept', rasters: new Map()}; }

  // A kept picture let go of its pixels: so do the rasters made from it.
  forgetKept(picture) {
    for (const sprite of this.sprites) {
      if (sprite && sprite.kept === picture) { sprite.img = null; sprite.rasters.clear(); }
    }
  }

  // The canvas transform that maps a w x h box (x right, y down, from its top-left corner)
  // placed by the game's transform (design space, y up, box centred) to device pixels.
  place(a, b, c, d, tx, ty, w, h) {
    const s = this.scale;
    this.ctx.setTransform(s * a, -s * b, -s * c, s * d,
      this.ox + s * (360 + tx - a * w / 2 + c * h / 2),
      this.oy + s * (640 - ty + b * w / 2 - d * h / 2));
  }

  load(sprite) {
    sprite.state = 'loading';
    this.loading++;
    const img = new Image();
    img.onload = () => { sprite.img = img; sprite.state = 'ready'; this.loading--; this.changed = true; };
    img.onerror = () => {
      sprite.state = 'failed'; this.loading--; this.changed = true;
      console.warn(`deguchi: the picture ${sprite.url} cannot be loaded`);
    };
    img.src = sprite.url;
  }

  // The picture drawn into a canvas of about the size it has on screen (in steps of a
  // fourth of an octave, so a pulsing item does not rasterise every frame).
  raster(sprite, onScreenW, onScreenH, color) {
    const img = sprite.img;
    const naturalW = img.naturalWidth || img.width || onScreenW, naturalH = img.naturalHeight || img.height || onScreenH;
    const wanted = Math.max(onScreenW / naturalW, onScreenH / naturalH, 1 / 64);
    const step = Math.pow(2, Math.ceil(Math.log2(wanted) * 4) / 4);
    const w = Math.min(4096, Math.max(1, Math.ceil(naturalW * step)));
    const h = Math.min(4096, Math.max(1, Math.ceil(naturalH * step)));
    const tinted = color[0] < 1 || color[1] < 1 || color[2] < 1;
    const key = tinted ? `${w}x${h}:${color.join(',')}` : `${w}x${h}`;
    let raster = sprite.rasters.get(key);
    if (!raster) {
      raster = document.createElement('canvas');
      raster.width = w; raster.height = h;
      const rc = raster.getContext('2d');
      rc.imageSmoothingQuality = 'high';
      rc.drawImage(img, 0, 0, w, h);
      if (tinted) {
        // Multiply by the tint, keeping the picture's own alpha.
        rc.globalCompositeOperation = 'multiply';
        rc.fillStyle = rgb(color[0], color[1], color[2]);
        rc.fillRect(0, 0, w, h);
        rc.globalCompositeOperation = 'destination-in';
        rc.drawImage(img, 0, 0, w, h);
      }
      if (sprite.rasters.size >= 4) sprite.rasters.delete(sprite.rasters.keys().next().value);
      sprite.rasters.set(key, raster);
    }
    return raster;
  }

  drawSprite(index, ...placing) {
    const sprite = index < 0 ? null : this.sprites[index];
    if (index >= 0 && !sprite) return;
    if (this.recording) this.recording.push(['sprite', sprite, placing]);
    else this.paintSprite(sprite, ...placing);
  }

  // sprite null: a plain rectangle.
  paintSprite(sprite, a, b, c, d, tx, ty, w, h, r, g, bl, alpha) {
    const ctx = this.ctx;
    this.place(a, b, c, d, tx, ty, w, h);
    ctx.globalAlpha = Math.min(1, alpha);
    if (!sprite) {
      ctx.fillStyle = rgb(r, g, bl);
      ctx.fillRect(0, 0, w, h);
      return;
    }
    if (sprite.state === 'kept') {
      const source = this.keptSource(sprite.kept);
      if (!source) { sprite.img = null; sprite.rasters.clear(); return; }
      // A picture kept anew under the same name is rasterised anew.
      if (sprite.img !== source) { sprite.img = source; sprite.rasters.clear(); }
    } else {
      if (sprite.state === 'new') this.load(sprite);
      if (sprite.state !== 'ready') return;
    }
    const s = this.scale;
    const onScreenW = Math.hypot(a, b) * Math.abs(w) * s, onScreenH = Math.hypot(c, d) * Math.abs(h) * s;
    if (onScreenW < 0.5 && onScreenH < 0.5) return;
    ctx.drawImage(this.raster(sprite, onScreenW, onScreenH, [r, g, bl]), 0, 0, w, h);
  }

  useFont(size) {
    const font = `${size}px ${FONT}, sans-serif`;
    if (font !== this.lastFont) { this.ctx.font = font; this.lastFont = font; }
    if (!this.fontMetrics) {
      const m = this.ctx.measureText('国');
      const ascent = m.fontBoundingBoxAscent || size * 1.16, descent = m.fontBoundingBoxDescent || size * 0.288;
      this.fontMetrics = {ascent: ascent / size, descent: descent / size};
    }
    return this.fontMetrics;
  }

  measureText(run, size) {
    this.ctx.save();
    this.ctx.setTransform(1, 0, 0, 1, 0, 0);
    this.useFont(size);
    const width = this.ctx.measureText(run).width;
    this.ctx.restore();
    this.lastFont = '';
    return width;
  }

  drawText(...placing) {
    if (this.recording) this.recording.push(['text', null, placing]);
    else this.paintText(...placing);
  }

  // align 0 left, 1 centre, 2 right; valign 0 top, 1 middle, 2 bottom.
  paintText(text, a, b, c, d, tx, ty, w, h, size, align, valign, r, g, bl, alpha) {
    const ctx = this.ctx;
    this.place(a, b, c, d, tx, ty, w, h);
    ctx.globalAlpha = Math.min(1, alpha);
    const metrics = this.useFont(size);
    ctx.fillStyle = rgb(r, g, bl);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = ['left', 'center', 'right'][align] || 'center';
    const lines = text.split('\n');
    const skip = size * (metrics.ascent + metrics.descent);
    const block = skip * lines.length;
    let y = valign === 0 ? 0 : valign === 2 ? h - block : (h - block) / 2;
    const x = align === 0 ? 0 : align === 2 ? w : w / 2;
    for (const line of lines) {
      if (line) ctx.fillText(line, x, y + size * metrics.ascent);
      y += skip;
    }
  }

  // The draw calls from here to takePicture make a picture instead of reaching the screen.
  beginPicture() { this.recording = []; }
  takePicture() { const recording = this.recording || []; this.recording = null; return recording; }

  // Paints recorded draw calls over the whole of a 720x1280 canvas, with the same drawing
  // as the screen's.
  paintPicture(canvas, recording) {
    const screen = {ctx: this.ctx, scale: this.scale, ox: this.ox, oy: this.oy};
    const ctx = canvas.getContext('2d', {alpha: false});
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.imageSmoothingQuality = 'high';
    Object.assign(this, {ctx, scale: 1, ox: 0, oy: 0, lastFont: ''});
    try {
      for (const [kind, sprite, placing] of recording) {
        if (kind === 'text') this.paintText(...placing);
        else this.paintSprite(sprite, ...placing);
      }
    } finally {
      Object.assign(this, screen, {lastFont: ''});
    }
  }
}

// The pictures the player keeps (the clue album). Up to 36 pictures of 720x1280 would be
// far too much for a phone to hold decoded, so a picture holds pixels only while it is
// seen: each is kept as its PNG, decoded when it is first drawn, and let go of its pixels
// once it has been off the screen for UNSEEN_MS. A picture kept this session is drawn into
// a canvas of its own at once, drawn again once every picture in it has arrived, and made
// into a PNG saved in IndexedDB; from then on it is like the others. Shelf 0 is the
// player's; shelf 1 holds a harness script's pictures while it runs, never saved or shown.
const UNSEEN_MS = 3000;
const CHECKS_AT_ONCE = 4;  // pictures decoded at once at start, to see that they are whole

class KeptPictures {
  constructor(view, store, log) {
    this.view = view;
    this.store = store;
    this.log = log;
    // name -> {png: Blob or null, source: canvas or ImageBitmap or null, decoding,
    //          seenFrame: the screen frame it was last drawn in, seenAt: when, in ms}
    this.shelves = [new Map(), new Map()];
    this.saving = 0;
    view.keptSource = (name) => this.source(name);
  }

  // Checks the pictures read from IndexedDB; resolves to [[name, whole]...]. A picture
  // that does not decode, or is not of the game's size, is there but not whole. Only the
  // PNG is kept: its pixels are let go at once.
  async load(records) {
    const results = [];
    let next = 0;
    const checkNext = async () => {
      while (next < records.length) {
        const [name, png] = records[next++];
        results.push([name, await this.check(name, png)]);
      }
    };
    await Promise.all(Array.from({length: CHECKS_AT_ONCE}, checkNext));
    return results;
  }

  async check(name, png) {
    try {
      if (!(png instanceof Blob)) throw new Error('it is not a picture');
      const bitmap = await createImageBitmap(png);
      const {width, height} = bitmap;
      bitmap.close();
      if (width !== 720 || height !== 1280) throw new Error(`it is ${width}x${height}`);
      this.shelves[0].set(name, this.entry(png, null));
      return true;
    } catch (error) {
      this.log(`deguchi: the kept picture ${name} cannot be shown (${error && error.message})`);
      return false;
    }
  }

  entry(png, source) { return {png, source, decoding: false, seenFrame: -1, seenAt: performance.now()}; }

  // The player's picture to draw now, or null while it decodes (the screen is drawn again
  // when it has).
  source(name) {
    const entry = this.shelves[0].get(name);
    if (!entry) return null;
    entry.seenFrame = this.view.frames;
    if (!entry.source) this.decode(name, entry);
    return entry.source;
  }

  decode(name, entry) {
    if (entry.decoding || !entry.png) return;
    entry.decoding = true;
    this.view.loading++;
    createImageBitmap(entry.png).then((bitmap) => {
      if (this.shelves[0].get(name) === entry && !entry.source) {
        entry.source = bitmap;
        entry.seenAt = performance.now();
      } else {
        bitmap.close();
      }
    }, (error) => {
      entry.png = null;  // not tried again each frame
      this.log(`deguchi: the kept picture ${name} cannot be shown (${error && error.message})`);
    }).finally(() => {
      entry.decoding = false;
      this.view.loading--;
      this.view.changed = true;
    });
  }

  // Called after each display frame. A picture on the screen now is seen; one that has not
  // been for UNSEEN_MS lets go of its pixels, unless they are all there is of it (a
  // picture whose PNG could not be made).
  letGoUnseen(now) {
    for (const [name, entry] of this.shelves[0]) {
      if (!entry.source) continue;
      if (entry.seenFrame === this.view.frames) entry.seenAt = now;
      else if (entry.png && now - entry.seenAt >= UNSEEN_MS) this.letGo(0, name);
    }
  }

  keep(shelf, name, painted) {
    const recording = this.view.takePicture();
    if (!painted || !this.shelves[shelf]) return false;
    const canvas = document.createElement('canvas');
    canvas.width = 720;
    canvas.height = 1280;
    this.view.paintPicture(canvas, recording);
    const entry = this.entry(null, canvas);
    this.letGo(shelf, name);
    this.shelves[shelf].set(name, entry);
    if (shelf === 0) {
      this.view.changed = true;
      this.saving++;
      this.save(name, entry, recording).finally(() => { this.saving--; });
    }
    return true;
  }

  // A picture whose own pictures had not all arrived is drawn again once they have (or
  // failed), then saved, unless it was replaced or removed meanwhile.
  async save(name, entry, recording) {
    const waiting = () => recording.some(([, sprite]) => sprite && (sprite.state === 'new' || sprite.state === 'loading'));
    if (waiting()) {
      for (let tries = 0; tries < 200 && waiting(); tries++) await new Promise((r) => setTimeout(r, 50));
      if (this.shelves[0].get(name) !== entry) return;
      this.view.paintPicture(entry.source, recording);
      this.view.changed = true;
    }
    const png = await new Promise((resolve) => entry.source.toBlob(resolve, 'image/png'));
    if (this.shelves[0].get(name) !== entry) return;
    if (!png) { this.log(`deguchi: the kept picture ${name} cannot be made into a PNG; it lasts this session only`); return; }
    entry.png = png;
    this.store.putPicture(name, png);
  }

  remove(shelf, name) {
    if (!this.shelves[shelf]) return;
    this.letGo(shelf, name);
    this.shelves[shelf].delete(name);
    if (shelf === 0) {
      this.view.changed = true;
      this.store.deletePicture(name);
    }
  }

  clear(shelf) {
    if (!this.shelves[shelf]) return;
    for (const name of this.shelves[shelf].keys()) this.letGo(shelf, name);
    this.shelves[shelf].clear();
  }

  // Frees a picture's pixels (at once: the collector may take its time), and the rasters the
  // screen made of them; the screen looks pictures up by name each time it draws, so it
  // decodes the picture again when it is drawn again.
  letGo(shelf, name) {
    const entry = this.shelves[shelf].get(name);
    if (!entry || !entry.source) return;
    if (shelf === 0) this.view.forgetKept(name);
    if (entry.source.close) entry.source.close();
    else { entry.source.width = 0; entry.source.height = 0; }
    entry.source = null;
  }

  // {pictures: the player's pictures holding pixels, rasters: the screen's rasters of them}.
  pixelsHeld() {
    const pictures = [...this.shelves[0].values()].filter((entry) => entry.source).length;
    const rasters = this.view.sprites.reduce((sum, sprite) => sum + (sprite && sprite.kept ? sprite.rasters.size : 0), 0);
    return {pictures, rasters};
  }

  // Resolves once every picture kept so far is on its way to IndexedDB (for tests).
  async settled() { while (this.saving > 0) await new Promise((r) => setTimeout(r, 10)); }
}

function rgb(r, g, b) {
  const byte = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
  return `rgb(${byte(r)},${byte(g)},${byte(b)})`;
}

// A notice stays until the trouble is over; one about the start (storage refused, a
// damaged save) goes after a while, so it does not sit over the game for good.
const NOTICE_MS = 15000;
let noticeTimer = null;
function showNotice(kind) {
  const notice = document.getElementById('notice');
  notice.textContent = MESSAGES[kind] || '';
  notice.hidden = !MESSAGES[kind];
  clearTimeout(noticeTimer);
  if (kind === 'refused' || kind === 'damaged') noticeTimer = setTimeout(() => { notice.hidden = true; }, NOTICE_MS);
}

const canvas = document.getElementById('game');
const view = new CanvasView(canvas);
const sound = new GameSound(params.get('mute') === '1');
const store = new SaveStore((line) => console.warn(line));
store.onTrouble = (failing) => { if (failing) showNotice('failing'); else showNotice(''); };
const pictures = new KeptPictures(view, store, (line) => console.warn(line));

window.deguchiPage = {
  view, sound, store, pictures,
  // The review address opens in a new tab, cut off from this page.
  openUrl(url) {
    const tab = window.open(url, '_blank');
    if (tab) tab.opener = null;
    return tab !== null;
  },
};

const timing = {navigationStart: performance.timeOrigin, firstFrame: null, frameTimes: []};
let running = false, last = null;

function frame(now) {
  if (!running) return;
  view.fit();
  const dt = last === null ? 1 / 60 : (now - last) / 1000;
  last = now;
  const force = view.changed;
  view.changed = false;
  const started = performance.now();
  const drew = Module._web_frame(dt, canvas.width, canvas.height, force ? 1 : 0);
  pictures.letGoUnseen(now);
  if (drew) {
    if (timing.firstFrame === null) timing.firstFrame = performance.now();
    timing.frameTimes.push(performance.now() - started);
    if (timing.frameTimes.length > 600) timing.frameTimes.shift();
  }
  requestAnimationFrame(frame);
}

function run() { if (!running) { running = true; last = null; requestAnimationFrame(frame); } }

function tapAt(clientX, clientY) {
  const rect = canvas.getBoundingClientRect();
  Module._web_tap(clientX - rect.left, clientY - rect.top, Math.round(rect.width), Math.round(rect.height));
}

canvas.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  sound.unlock();
  if (event.isPrimary) tapAt(event.clientX, event.clientY);
});
canvas.addEventListener('contextmenu', (event) => event.preventDefault());

document.addEventListener('visibilitychange', () => {
  if (!window.deguchi.ready) return;
  if (document.hidden) {
    running = false;
    Module._web_set_paused(1);
    sound.pause();
  } else {
    Module._web_set_paused(0);
    sound.resume();
    view.changed = true;
    run();
  }
});

const fontReady = new FontFace(FONT, 'url(font.woff2)').load().then((face) => { document.fonts.add(face); })
  .catch((error) => console.warn(`deguchi: the font cannot be loaded (${error}); texts use the browser's own`));
const saveLoaded = store.load();

let resolveReady;
window.deguchi = {
  ready: false,
  whenReady: new Promise((resolve) => { resolveReady = resolve; }),
  // Plays a harness script in a launch of its own (the player's save is left alone).
  runScript(text) {
    const report = Module.ccall('web_run_script', 'string', ['string'], [text]);
    const newline = report.indexOf('\n');
    view.changed = true;
    return {ok: report.slice(0, newline) === '0', report: report.slice(newline + 1)};
  },
  scene() { return Module.UTF8ToString(Module._web_scene_name()); },
  // A named object of the game: whether it is shown and where its middle is on the page,
  // in CSS pixels (null when the scene has no such object).
  object(name) {
    const state = Module.ccall('web_object_state', 'string', ['string'], [name]);
    if (!state) return null;
    const [shown, x, y] = state.split(' ');
    const rect = canvas.getBoundingClientRect();
    const scale = Math.min(rect.width / 720, rect.height / 1280);
    return {shown: shown === 'shown',
            x: rect.left + (rect.width - 720 * scale) / 2 + (Number(x) + 360) * scale,
            y: rect.top + (rect.height - 1280 * scale) / 2 + (640 - Number(y)) * scale};
  },
  stored(key) { return Module.ccall('web_store_value', 'string', ['string'], [key]); },
  // Resolves when every picture asked for so far has arrived and been drawn.
  async pictures() {
    for (;;) {
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      if (view.loading === 0 && !view.changed) return;
    }
  },
  saved() { return pictures.settled().then(() => store.settled()); },
  // How many of the player's kept pictures hold decoded pixels, and how many rasters of
  // them the screen holds.
  keptPixels() { return pictures.pixelsHeld(); },
  timing() {
    const times = timing.frameTimes.slice().sort((x, y) => x - y);
    const at = (q) => times.length ? times[Math.min(times.length - 1, Math.floor(q * times.length))] : null;
    return {firstFrameMs: timing.firstFrame, frames: times.length, medianMs: at(0.5), p95Ms: at(0.95)};
  },
  soundsStarted() { return sound.started.slice(); },
};

window.Module = {
  noInitialRun: false,
  locateFile: (path) => path,
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  onRuntimeInitialized() {
    Promise.all([saveLoaded, fontReady]).then(async ([save]) => {
      for (const [name, whole] of await pictures.load(save.pictures)) {
        Module.ccall('web_loaded_picture', null, ['string', 'number'], [name, whole ? 1 : 0]);
      }
      for (const [key, value] of save.entries) {
        if (typeof value === 'string') Module.ccall('web_loaded_string', null, ['string', 'string'], [key, value]);
        else Module.ccall('web_loaded_int', null, ['string', 'number'], [key, value]);
      }
      showNotice(save.message);
      const ads = params.get('ads') || 'fill';
      const scene = params.get('scene') || '';
      const ok = Module.ccall('web_start', 'number', ['string', 'string', 'number'], [ads, scene, save.persist ? 1 : 0]);
      if (!ok) console.error('deguchi: the game could not start');
      window.deguchi.ready = true;
      window.deguchi.storage = save.persist ? (save.message || 'ok') : 'refused';
      resolveReady();
      if (!document.hidden) run();
    }).catch((error) => console.error(`deguchi: the page could not start the game: ${error && error.stack}`));
  },
};

// Offline play: once the service worker runs the page, it is told what was fetched before.
let resolveOffline;
window.deguchi.offlineReady = new Promise((resolve) => { resolveOffline = resolve; });
if ('serviceWorker' in navigator && params.get('sw') !== '0') {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`deguchi: no offline play (${error})`));
  const handOver = () => {
    const worker = navigator.serviceWorker.controller;
    if (!worker) return;
    const fetched = performance.getEntriesByType('resource').map((entry) => entry.name)
      .filter((url) => url.startsWith(location.origin) && /\/(art|sounds)\//.test(url));
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolveOffline(true);
    worker.postMessage({cache: fetched}, [channel.port2]);
  };
  if (navigator.serviceWorker.controller) handOver();
  else navigator.serviceWorker.addEventListener('controllerchange', handOver, {once: true});
}
})();
