// Keeps the page and its app files for use without a network. The build writes the files'
// fingerprint into the cache's name, so that a new build fills a new cache and replaces the old
// one. Each copy of the page on a server keeps its own caches, named after its scope.
'use strict';
const cachePrefix = `kepler ${self.registration.scope} `;
const cacheName = cachePrefix + '@KEPLER_VERSION@';
const files = [/* @KEPLER_FILES@ */];

// From the server itself, never from the browser's HTTP cache: a server that sends no
// Cache-Control lets the browser keep a file for weeks on an old Last-Modified date, and the
// new cache would hold the old page. addAll stores all files or none: a missing file or an
// error status fails the install, and the old build stays.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' }))))
        .catch((e) => caches.delete(cacheName).then(() => Promise.reject(e)))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n.startsWith(cachePrefix) && n !== cacheName)
            .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

// From the cache first: the files change only with a new build, which renames the cache. The
// folder's own address, however the server spells it, is the page.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cacheName).then((cache) => cache.match(request, { ignoreSearch: true })
        .then((hit) => hit || (request.mode === 'navigate' ? cache.match('index.html') : undefined))
        .then((hit) => hit || fetch(request))));
});
