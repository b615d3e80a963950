// The page offline: on install this worker keeps every file of the site in a
// cache of this build's version, and afterwards serves them from it. It asks
// for nothing but those files, from the page's own origin, and keeps nothing
// else. The build fills in the file list and the version.
const VERSION = '@CAMTUNE_SITE_VERSION@';
const FILES = [@CAMTUNE_SITE_FILES@];
const CACHE = `camtune-${VERSION}`;

self.addEventListener('install', (event) => {
  // Past the browser's own cache, so that a new build's files are the ones kept.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

// The caches of earlier builds go once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('camtune-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The site's files from the cache; any other request of the page's own goes
// on as the browser would make it, and is not kept.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The cache holds the files by their plain names: a name with a query is
  // looked up without it, any other by its own key at once (a look-up that
  // ignores the query reads every entry of the cache).
  const options = url.search ? { cacheName: CACHE, ignoreSearch: true } : { cacheName: CACHE };
  event.respondWith(caches.match(request, options).then((kept) => kept || fetch(request)));
});
