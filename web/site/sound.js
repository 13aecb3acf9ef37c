// The game's sounds through Web Audio. Each audio source of the game plays at most one
// clip at a time (Play replaces, Stop stops, SetVolume changes it now and for later plays);
// one-shots play on top and may overlap. Browsers keep audio silent until the player
// touches the page, so the context is resumed on the first touch.
window.GameSound = (() => {
'use strict';

class GameSound {
  constructor(muted) {
    this.muted = muted;
    this.context = null;
    this.buffers = new Map();  // url -> Promise<AudioBuffer|null>
    this.sources = new Map();  // source id -> {volume, node, gain, token}
    this.oneShots = new Set();
    this.paused = false;
    this.started = [];         // names of what started, for the page's tests
  }

  ensureContext() {
    if (this.context || this.muted) return this.context;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    this.context = new Context();
    this.master = this.context.createGain();
    this.master.connect(this.context.destination);
    return this.context;
  }

  unlock() {
    const context = this.ensureContext();
    if (context && context.state === 'suspended' && !this.paused) context.resume().catch(() => {});
  }

  buffer(url) {
    if (!this.buffers.has(url)) {
      const context = this.ensureContext();
      this.buffers.set(url, !context ? Promise.resolve(null) :
        fetch(url).then((r) => { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
          .then((bytes) => context.decodeAudioData(bytes))
          .catch((error) => { console.warn(`deguchi: the sound ${url} cannot be played: ${error}`); return null; }));
    }
    return this.buffers.get(url);
  }

  source(id) {
    let source = this.sources.get(id);
    if (!source) { source = {volume: 1, node: null, gain: null, token: 0}; this.sources.set(id, source); }
    return source;
  }

  start(buffer, loop, volume) {
    const context = this.context;
    const node = context.createBufferSource();
    node.buffer = buffer;
    node.loop = loop;
    const gain = context.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(this.master);
    node.start();
    return {node, gain};
  }

  stopSource(source) {
    source.token++;
    if (source.node) { try { source.node.stop(); } catch (e) { /* never started */ } }
    source.node = source.gain = null;
  }

  // kind: 0 play, 1 stop, 2 one-shot, 3 volume (the order of the game's AudioCommand).
  command(kind, id, name, url, volume, loop) {
    const source = this.source(id);
    if (kind === 1) return this.stopSource(source);
    if (kind === 3) {
      source.volume = Math.min(Math.max(volume, 0), 1);
      if (source.gain) source.gain.gain.value = source.volume;
      return;
    }
    if (!url) return;
    this.started.push(name);
    if (kind === 0) this.stopSource(source);
    const token = source.token;
    this.buffer(url).then((buffer) => {
      if (!buffer || !this.context) return;
      if (kind === 0) {
        if (source.token !== token) return;  // stopped or replaced while it loaded
        Object.assign(source, this.start(buffer, loop, source.volume));
      } else {
        const shot = this.start(buffer, false, volume * source.volume);
        this.oneShots.add(shot.node);
        shot.node.onended = () => this.oneShots.delete(shot.node);
      }
    });
  }

  // A new scene silences every source of the old one; one-shots already playing finish.
  sceneChanged() {
    for (const source of this.sources.values()) this.stopSource(source);
    this.sources.clear();
  }

  pause() { this.paused = true; if (this.context) this.context.suspend().catch(() => {}); }
  resume() { this.paused = false; if (this.context) this.context.resume().catch(() => {}); }
}

return GameSound;
})();
