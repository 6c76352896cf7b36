// The game's service worker: keeps the game's own files in a cache made at install, so the
// game starts again without a network, and answers from it first. The install step writes the
// file list and the version (a digest of the files) in place of the two lines below; a new
// version fills a new cache, takes over at once and deletes the old one.
const VERSION = 'unversioned';
const FILES = [];
const CACHE = `sevenrooms-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith('sevenrooms-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The game's files come from the cache (the page whatever its query, as `?demo`); anything
// else, such as the walkthrough's pictures and video, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
