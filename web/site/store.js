// The save in IndexedDB: one object store of the game's keys, each value a 32-bit integer
// or a string. The page reads it once at start; from then on the game reads from memory
// and every write is issued at once as a committed transaction. A write that does not get
// through (quota) waits with any later ones and goes with the next write.
// Everything stays inside this function: the game's module defines globals of its own.
window.SaveStore = (() => {
'use strict';

const SAVE_DATABASE = 'deguchi';
const SAVE_TABLE = 'save';
const RETRY_MS = 2000;

function isSaveValue(value) {
  return typeof value === 'string' || (Number.isInteger(value) && value >= -2147483648 && value <= 2147483647);
}

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function finished(tx) {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = tx.onabort = () => reject(tx.error || new Error('the transaction was aborted'));
  });
}

function openDatabase(name, table) {
  return new Promise((resolve, reject) => {
    let req;
    try { req = indexedDB.open(name, 1); } catch (error) { reject(error); return; }
    req.onupgradeneeded = () => { if (!req.result.objectStoreNames.contains(table)) req.result.createObjectStore(table); };
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
    req.onblocked = () => reject(new Error('the save is held open by another tab'));
  });
}

class SaveStore {
  constructor(log) {
    this.log = log;
    this.db = null;
    this.pending = new Map();  // key -> value not yet committed
    this.clearPending = false;
    this.failing = false;
    this.onTrouble = () => {};
    this.writes = 0;
    this.inFlight = 0;
  }

  // Resolves to {entries: [[key, value]...], persist, message}: message is for the player
  // when the save cannot be used (storage refused) or was damaged and set aside.
  async load() {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      return {entries: [], persist: false, message: 'refused', detail: 'this browser has no IndexedDB'};
    }
    let db;
    try {
      db = await openDatabase(SAVE_DATABASE, SAVE_TABLE);
      if (!db.objectStoreNames.contains(SAVE_TABLE)) throw new DamagedSave('the save has no table of the game');
      const tx = db.transaction(SAVE_TABLE, 'readonly');
      const table = tx.objectStore(SAVE_TABLE);
      const [keys, values] = await Promise.all([request(table.getAllKeys()), request(table.getAll())]);
      const entries = keys.map((key, i) => [key, values[i]]);
      const bad = entries.find(([key, value]) => typeof key !== 'string' || !isSaveValue(value));
      if (bad) throw new DamagedSave(`the save holds a value the game did not write (key ${String(bad[0])})`, entries);
      this.db = db;
      return {entries, persist: true, message: ''};
    } catch (error) {
      if (error instanceof DamagedSave) return this.setAside(db, error);
      if (db) db.close();
      this.log(`deguchi: the browser refuses storage (${error && error.name}: ${error && error.message}); ` +
               'progress is kept for this session only');
      return {entries: [], persist: false, message: 'refused', detail: String(error)};
    }
  }

  // A damaged save is never thrown away: its records are copied to a database of their
  // own, named with the date, and the game starts a fresh save.
  async setAside(db, damage) {
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    const asideName = `${SAVE_DATABASE}.damaged-${stamp}`;
    try {
      if (damage.entries) {
        const aside = await openDatabase(asideName, SAVE_TABLE);
        const tx = aside.transaction(SAVE_TABLE, 'readwrite');
        for (const [key, value] of damage.entries) tx.objectStore(SAVE_TABLE).put(value, key);
        await finished(tx);
        aside.close();
      }
      db.close();
      await request(indexedDB.deleteDatabase(SAVE_DATABASE));
      this.db = await openDatabase(SAVE_DATABASE, SAVE_TABLE);
      this.log(`deguchi: ${damage.message}; it is kept as ${asideName} and a new save begins`);
      return {entries: [], persist: true, message: 'damaged'};
    } catch (error) {
      this.log(`deguchi: the damaged save cannot be set aside (${error}); progress is kept for this session only`);
      return {entries: [], persist: false, message: 'refused', detail: String(error)};
    }
  }

  put(key, value) { this.pending.set(key, value); this.flush(); }
  clear() { this.pending.clear(); this.clearPending = true; this.flush(); }

  flush() {
    if (!this.db) return;
    const writes = new Map(this.pending);
    const clearing = this.clearPending;
    let tx;
    try {
      tx = this.db.transaction(SAVE_TABLE, 'readwrite', {durability: 'strict'});
      const table = tx.objectStore(SAVE_TABLE);
      if (clearing) table.clear();
      for (const [key, value] of writes) table.put(value, key);
    } catch (error) {
      if (tx) { try { tx.abort(); } catch (e) { /* already finished */ } }
      this.trouble(error);
      return;
    }
    this.inFlight++;
    finished(tx).then(() => {
      this.inFlight--;
      this.writes++;
      if (clearing) this.clearPending = false;
      for (const [key, value] of writes) if (this.pending.get(key) === value) this.pending.delete(key);
      if (this.failing) { this.failing = false; clearInterval(this.retry); this.log('deguchi: the save is written again'); this.onTrouble(false); }
    }, (error) => { this.inFlight--; this.trouble(error); });
  }

  // A write that did not get through (no space left) is tried again every few seconds, so
  // the changes reach the save as soon as space returns even if the player writes nothing.
  trouble(error) {
    if (this.failing) return;
    this.failing = true;
    this.log(`deguchi: a write to the save did not get through (${error && error.name}); ` +
             'changes wait in memory and are written as soon as they can be');
    this.onTrouble(true);
    this.retry = setInterval(() => {
      if (!this.failing) { clearInterval(this.retry); return; }
      if (this.inFlight === 0) this.flush();
    }, RETRY_MS);
  }

  // Resolves once every write issued so far is committed (for tests).
  async settled() {
    while (this.inFlight > 0) await new Promise((r) => setTimeout(r, 10));
    return this.pending.size === 0 && !this.clearPending;
  }
}

class DamagedSave extends Error {
  constructor(message, entries) { super(message); this.entries = entries; }
}

return SaveStore;
})();
