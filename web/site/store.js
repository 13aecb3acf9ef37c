// The save in IndexedDB: one object store of the game's keys, each value a 32-bit integer
// or a string, and one of the pictures the player keeps, each a PNG under its name. The
// page reads both once at start; from then on the game reads from memory and every write
// is issued at once as a committed transaction (a picture in one of its own). A write that
// does not get through (quota) waits with any later ones and goes with the next write.
// Everything stays inside this function: the game's module defines globals of its own.
window.SaveStore = (() => {
'use strict';

const SAVE_DATABASE = 'deguchi';
const SAVE_TABLE = 'save';
const PICTURE_TABLE = 'album';
// Version 1 had the save only; opening it as version 2 adds the pictures beside it.
const SAVE_VERSION = 2;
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

function openDatabase(name) {
  return new Promise((resolve, reject) => {
    let req;
    try { req = indexedDB.open(name, SAVE_VERSION); } catch (error) { reject(error); return; }
    // An upgrade only adds what is missing: a save from before keeps its progress.
    req.onupgradeneeded = () => {
      for (const table of [SAVE_TABLE, PICTURE_TABLE]) {
        if (!req.result.objectStoreNames.contains(table)) req.result.createObjectStore(table);
      }
    };
    req.onsuccess = () => {
      // A newer page in another tab that upgrades the save is not held up by this one.
      req.result.onversionchange = () => req.result.close();
      resolve(req.result);
    };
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
    this.picturesPending = new Map();  // name -> PNG blob, or null to remove, not yet committed
    this.failing = false;
    this.onTrouble = () => {};
    this.writes = 0;
    this.inFlight = 0;
  }

  // Resolves to {entries: [[key, value]...], pictures: [[name, blob]...], persist, message}: message is for the player
  // when the save cannot be used (storage refused) or was damaged and set aside.
  async load() {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      return {entries: [], pictures: [], persist: false, message: 'refused', detail: 'this browser has no IndexedDB'};
    }
    let db;
    try {
      db = await openDatabase(SAVE_DATABASE);
      if (!db.objectStoreNames.contains(SAVE_TABLE)) throw new DamagedSave('the save has no table of the game');
      if (!db.objectStoreNames.contains(PICTURE_TABLE)) throw new DamagedSave('the save has no table of pictures');
      const entries = await readAll(db, SAVE_TABLE);
      const bad = entries.find(([key, value]) => typeof key !== 'string' || !isSaveValue(value));
      if (bad) throw new DamagedSave(`the save holds a value the game did not write (key ${String(bad[0])})`, entries);
      // A picture that is not a PNG is the keeper's business (it is there but not whole).
      const pictures = (await readAll(db, PICTURE_TABLE)).filter(([name]) => typeof name === 'string');
      this.db = db;
      return {entries, pictures, persist: true, message: ''};
    } catch (error) {
      if (error instanceof DamagedSave) return this.setAside(db, error);
      if (db) db.close();
      this.log(`deguchi: the browser refuses storage (${error && error.name}: ${error && error.message}); ` +
               'progress is kept for this session only');
      return {entries: [], pictures: [], persist: false, message: 'refused', detail: String(error)};
    }
  }

  // A damaged save is never thrown away: its records are copied to a database of their
  // own, named with the date, and the game starts a fresh save.
  async setAside(db, damage) {
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    const asideName = `${SAVE_DATABASE}.damaged-${stamp}`;
    try {
      const pictures = db.objectStoreNames.contains(PICTURE_TABLE) ? await readAll(db, PICTURE_TABLE) : [];
      if (damage.entries || pictures.length) {
        const aside = await openDatabase(asideName);
        const tx = aside.transaction([SAVE_TABLE, PICTURE_TABLE], 'readwrite');
        for (const [key, value] of damage.entries || []) tx.objectStore(SAVE_TABLE).put(value, key);
        for (const [name, blob] of pictures) tx.objectStore(PICTURE_TABLE).put(blob, name);
        await finished(tx);
        aside.close();
      }
      db.close();
      await request(indexedDB.deleteDatabase(SAVE_DATABASE));
      this.db = await openDatabase(SAVE_DATABASE);
      this.log(`deguchi: ${damage.message}; it is kept as ${asideName} and a new save begins`);
      return {entries: [], pictures: [], persist: true, message: 'damaged'};
    } catch (error) {
      this.log(`deguchi: the damaged save cannot be set aside (${error}); progress is kept for this session only`);
      return {entries: [], pictures: [], persist: false, message: 'refused', detail: String(error)};
    }
  }

  put(key, value) { this.pending.set(key, value); this.flush(); }
  clear() { this.pending.clear(); this.clearPending = true; this.flush(); }
  // With storage refused, pictures live in the page only: nothing waits for a database.
  putPicture(name, blob) { if (this.db) { this.picturesPending.set(name, blob); this.flushPicture(name); } }
  deletePicture(name) { if (this.db) { this.picturesPending.set(name, null); this.flushPicture(name); } }

  // One picture, kept or removed, in a transaction of its own: a picture is large, and
  // one that cannot be written must not hold back the progress.
  flushPicture(name) {
    if (!this.db || !this.picturesPending.has(name)) return;
    const blob = this.picturesPending.get(name);
    this.write(PICTURE_TABLE, (table) => { if (blob) table.put(blob, name); else table.delete(name); }, () => {
      if (this.picturesPending.get(name) === blob) this.picturesPending.delete(name);
    });
  }

  flush() {
    if (!this.db) return;
    const writes = new Map(this.pending);
    const clearing = this.clearPending;
    this.write(SAVE_TABLE, (table) => {
      if (clearing) table.clear();
      for (const [key, value] of writes) table.put(value, key);
    }, () => {
      this.writes++;
      if (clearing) this.clearPending = false;
      for (const [key, value] of writes) if (this.pending.get(key) === value) this.pending.delete(key);
    });
  }

  // One committed transaction on a table: fill(table) issues its requests, committed()
  // lets go of what it wrote. A refused write goes to trouble().
  write(tableName, fill, committed) {
    let tx;
    try {
      tx = this.db.transaction(tableName, 'readwrite', {durability: 'strict'});
      fill(tx.objectStore(tableName));
    } catch (error) {
      if (tx) { try { tx.abort(); } catch (e) { /* already finished */ } }
      this.trouble(error);
      return;
    }
    this.inFlight++;
    finished(tx).then(() => {
      this.inFlight--;
      committed();
      this.recovered();
    }, (error) => { this.inFlight--; this.trouble(error); });
  }

  recovered() {
    if (!this.failing || this.pending.size > 0 || this.clearPending || this.picturesPending.size > 0) return;
    this.failing = false;
    clearInterval(this.retry);
    this.log('deguchi: the save is written again');
    this.onTrouble(false);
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
      if (this.inFlight > 0) return;
      if (this.pending.size > 0 || this.clearPending) this.flush();
      for (const name of this.picturesPending.keys()) this.flushPicture(name);
    }, RETRY_MS);
  }

  // Resolves once every write issued so far is committed (for tests).
  async settled() {
    while (this.inFlight > 0) await new Promise((r) => setTimeout(r, 10));
    return this.pending.size === 0 && !this.clearPending && this.picturesPending.size === 0;
  }
}

async function readAll(db, table) {
  const store = db.transaction(table, 'readonly').objectStore(table);
  const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
  return keys.map((key, i) => [key, values[i]]);
}

class DamagedSave extends Error {
  constructor(message, entries) { super(message); this.entries = entries; }
}

return SaveStore;
})();
