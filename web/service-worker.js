// Keeps the page and its app files for use without a network. The build writes the files'
// fingerprint into the cache's name, so that a new page replaces the old one on its next visit.
'use strict';
const cacheName = 'kepler-@KEPLER_VERSION@';
const files = [/* @KEPLER_FILES@ */];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n.startsWith('kepler-') && n !== cacheName)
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
