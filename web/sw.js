// The service worker of 霁川医录: every file of one version of the game in one cache, so that a second
// start needs no network, and a new version taken only whole. tools/web/assemble_site.py writes the
// version and the file list.
"use strict";

const VERSION = "@VERSION@";
const CACHE = "jcyl-" + VERSION;
const FILES = @FILES@;
const PAGE = "index.html";
const KNOWN = new Set(FILES.map((file) => file.url));

self.addEventListener("install", (event) => event.waitUntil(fill()));

// Every file is revalidated with the server and must match this version's hash, or the install fails and
// the version in use stays: never a cache of two versions' files. A cache of this name left half filled
// by a killed browser is started again.
async function fill() {
  await caches.delete(CACHE);
  const responses = await Promise.all(FILES.map(async (file) => {
    const response = await fetch(new Request(file.url, { cache: "no-cache", integrity: file.integrity }));
    if (!response.ok) throw new Error(`${file.url}: ${response.status}`);
    return [file.url, response];
  }));
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(responses.map(([url, response]) => cache.put(url, response)));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

self.addEventListener("activate", (event) => event.waitUntil((async () => {
  for (const name of await caches.keys()) {
    if (name.startsWith("jcyl-") && name !== CACHE) await caches.delete(name);
  }
  await self.clients.claim();
})()));

// The page asks a waiting version to take over at its start, before it loads any file; only when no
// other tab still runs the version in use, whose files would go from under it.
self.addEventListener("message", (event) => {
  if (event.data !== "activate") return;
  event.waitUntil((async () => {
    const tabs = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    const alone = tabs.length <= 1;
    if (alone) await self.skipWaiting();
    if (event.ports[0]) event.ports[0].postMessage(alone);
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  if (name === "") name = PAGE;
  if (!KNOWN.has(name)) return; // not a file of the game: the network answers
  event.respondWith(fromCache(name, request));
});

async function fromCache(name, request) {
  const hit = await caches.match(name, { cacheName: CACHE });
  return hit || fetch(request);
}
