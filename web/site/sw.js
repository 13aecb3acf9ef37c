// Lets the game start with no network: the files every start needs are cached when the
// service worker installs; pictures and sounds are cached as the game first uses them.
// A new build (a new version in files.js) replaces the old cache.
'use strict';
importScripts('files.js');
const CACHE = `deguchi-${self.DEGUCHI_VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(self.DEGUCHI_FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('deguchi-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page names what it fetched before this worker took charge of it (the first visit's
// pictures and sounds), so that a second visit finds them too.
self.addEventListener('message', (event) => {
  const urls = (event.data && event.data.cache) || [];
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    await Promise.all(urls.map(async (url) => {
      if (await cache.match(url)) return;
      try { await cache.add(url); } catch (error) { /* a missing file stays missing */ }
    }));
    if (event.ports[0]) event.ports[0].postMessage({cached: urls.length});
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's own address with parameters (?ads=nofill) is the same page.
  const key = new URL(request.url);
  key.search = '';
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(key, {ignoreVary: true});
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok) cache.put(key, response.clone());
    return response;
  }));
});
