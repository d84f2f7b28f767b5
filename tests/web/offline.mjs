// The offline side of the page in the browser test: the service worker taking the page with the
// whole site kept, and a new build replacing that copy while unchanged files are carried over.
import fs from "node:fs";
import path from "node:path";

import { siteList, writeWorker } from "../../tools/web/precache.mjs";

// Waits until the service worker has installed (the whole site kept) and controls the page.
export async function offlineReady(page) {
  await page.waitForFunction(() => {
    const c = navigator.serviceWorker.controller;
    return c !== null && c.state === "activated";
  }, null, { timeout: 30000 });
}

function siteFiles(site, dir = "") {
  const out = [];
  for (const e of fs.readdirSync(path.join(site, dir), { withFileTypes: true })) {
    const rel = dir ? `${dir}/${e.name}` : e.name;
    if (e.isDirectory()) out.push(...siteFiles(site, rel));
    else if (rel !== "sw.js" && !rel.endsWith(".stamp")) out.push(rel);
  }
  return out;
}

// The site's files that the service worker's caches lack.
export async function uncached(page, site) {
  return page.evaluate(async (list) => {
    const missing = [];
    for (const f of list) if (!(await caches.match(new URL(f, location.href).href))) missing.push(f);
    return missing;
  }, siteFiles(site));
}

async function cacheNames(page) {
  return page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith("puzzlepair-")));
}

// A new build of the served copy (one page file changed, the worker's list written again); the
// page's next load must end with one cache, the new build's, holding the new file. Returns the
// requests the server answered meanwhile (files carried over are not asked for again) and the
// new build's name, which its boot.js puts in globalThis.ppBuild.
export async function nextBuild(page, site, template, server) {
  const before = await cacheNames(page);
  if (before.length !== 1) throw new Error(`one cache expected before the update, found ${before.join(", ")}`);
  const build = `build ${Date.now()}`;
  const marker = `globalThis.ppBuild = "${build}";`;
  fs.appendFileSync(path.join(site, "boot.js"), `\n${marker}\n`);
  const list = siteList(site);
  fs.writeFileSync(path.join(site, "sw.js"), writeWorker(fs.readFileSync(template, "utf8"), list));
  const want = `puzzlepair-${list.version}`;
  const asked = server.requests;
  await page.reload();
  const until = Date.now() + 30000;
  for (;;) {
    const names = await cacheNames(page);
    if (names.length === 1 && names[0] === want) break;
    if (Date.now() > until) throw new Error(`the new build's cache ${want} did not replace the old; caches: ${names.join(", ")}`);
    await page.waitForTimeout(200);
  }
  const kept = await page.evaluate(async ({ name, file }) => {
    const hit = await caches.match(new URL(file, location.href).href, { cacheName: name });
    return hit ? hit.text() : "";
  }, { name: want, file: "boot.js" });
  if (!kept.includes(marker)) throw new Error("the new build's cache holds the old boot.js");
  return { asked: server.requests - asked, build };
}

// What keeps the browser from offering to install the page: the manifest's problems and the
// installability errors, but for the test's own private profile.
export async function installProblems(cdp) {
  const manifest = await cdp.send("Page.getAppManifest");
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  return [
    ...manifest.errors.map((e) => `manifest: ${e.message}`),
    ...installabilityErrors.filter((e) => e.errorId !== "in-incognito").map((e) => `not installable: ${e.errorId}`),
  ];
}
