// Keeps a copy of the page and the game so it starts without a network once loaded, and
// serves everything cross-origin isolated (the game's threads need shared memory) even from
// a server that does not send those headers itself.
"use strict";

const CACHE = "glyphwarden-v1";
const FILES = [
  "./", "index.html", "page.js", "manifest.webmanifest", "icon.png",
  "glyphwarden.js", "glyphwarden.wasm", "glyphwarden.data", "glyphwarden.worker.js",
  "zxing/index.js", "zxing/zxing_reader.wasm",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

function isolated(response) {
  if (!response || response.status === 0) return response;
  const headers = new Headers(response.headers);
  // The body has been decoded already: its transfer encoding and length no longer apply.
  headers.delete("Content-Encoding");
  headers.delete("Content-Length");
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

// The network first, so a rebuilt game is picked up; the copy when there is no network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return isolated(response);
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then(isolated)));
});
