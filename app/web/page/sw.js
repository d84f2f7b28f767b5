// The page's service worker: keeps every file of the site in one cache per build, so the game
// starts without a network once it has loaded. The build writes the site's list below (each
// file's SHA-256); a new list means a new cache, filled before it replaces the old one, with the
// files whose hash did not change copied over instead of fetched again.
"use strict";
const SITE = { version: "unbuilt", files: {} };

const PREFIX = "puzzlepair-";
const CACHE = PREFIX + SITE.version;
const LIST = "sw-files.json";  // each cache's own list of hashes, kept beside its files
const PARALLEL = 6;

function urlOf(file) {
  return new URL(file, self.registration.scope).href;
}

const known = new Set(Object.keys(SITE.files).map(urlOf));

// An entry of an older cache whose file has the same hash, or null.
async function keptCopy(file, hash) {
  for (const name of await caches.keys()) {
    if (name === CACHE || !name.startsWith(PREFIX)) continue;
    const cache = await caches.open(name);
    const list = await cache.match(urlOf(LIST));
    if (!list) continue;
    const hashes = await list.json().catch(() => ({}));
    if (hashes[file] !== hash) continue;
    const hit = await cache.match(urlOf(file));
    if (hit) return hit;
  }
  return null;
}

// The file as the build made it: the browser checks the bytes against the list's hash, so a
// server half way through an update never leaves a mixed cache.
async function fetched(file, hash) {
  const response = await fetch(urlOf(file), { cache: "no-cache", integrity: "sha256-" + hash });
  if (!response.ok) throw new Error(file + ": " + response.status);
  return response;
}

async function fill() {
  const cache = await caches.open(CACHE);
  const queue = Object.entries(SITE.files);
  async function worker() {
    while (queue.length > 0) {
      const [file, hash] = queue.shift();
      if (await cache.match(urlOf(file))) continue;
      const response = (await keptCopy(file, hash)) || (await fetched(file, hash));
      await cache.put(urlOf(file), response);
    }
  }
  await Promise.all(Array.from({ length: PARALLEL }, worker));
  // Written last: a cache with its list is a complete one.
  await cache.put(urlOf(LIST), new Response(JSON.stringify(SITE.files), {
    headers: { "Content-Type": "application/json" },
  }));
}

self.addEventListener("install", (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  let key = url.origin + url.pathname;
  if (request.mode === "navigate" && key === self.registration.scope) key = urlOf("index.html");
  if (!known.has(key)) return;
  event.respondWith((async () => {
    const hit = await caches.match(key, { cacheName: CACHE });
    return hit || fetch(request);
  })());
});
