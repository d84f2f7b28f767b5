#!/usr/bin/env node
// Writes the site's service worker: the page's sw.js with the list of every file of the site
// and its SHA-256, so each build has its own cache and the browser checks what it stores. First
// it writes sizes.json, the byte size of each of the program's downloads, so the loading screen
// can show how far they have come whatever compression the server adds.
// Run: node tools/web/precache.mjs --site DIR --template sw.js [--out DIR/sw.js]
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

// Files of the folder that are not the page's: the worker itself and the build's stamps.
const SKIP = new Set(["sw.js"]);
const SKIP_EXT = new Set([".stamp", ".tmp"]);

function files(root, dir = "") {
  const out = [];
  for (const entry of fs.readdirSync(path.join(root, dir), { withFileTypes: true })) {
    if (entry.name.startsWith(".")) continue;  // the server refuses these
    const rel = dir ? `${dir}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...files(root, rel));
    else if (entry.isFile() && !SKIP.has(rel) && !SKIP_EXT.has(path.extname(rel))) out.push(rel);
  }
  return out.sort();
}

export function siteList(root) {
  const list = {};
  for (const rel of files(root)) {
    list[rel] = crypto.createHash("sha256").update(fs.readFileSync(path.join(root, rel))).digest("base64");
  }
  const version = crypto.createHash("sha256").update(JSON.stringify(list)).digest("hex").slice(0, 16);
  return { version, files: list };
}

// The program's downloads, whose sizes the loading screen needs.
const PROGRAM = ["puzzlepair.js", "puzzlepair.wasm"];

export function writeSizes(root) {
  const sizes = {};
  for (const f of PROGRAM) {
    const file = path.join(root, f);
    if (fs.existsSync(file)) sizes[f] = fs.statSync(file).size;
  }
  fs.writeFileSync(path.join(root, "sizes.json"), JSON.stringify(sizes) + "\n");
}

const LINE = /^const SITE = .*;$/m;

export function writeWorker(template, site) {
  if (!LINE.test(template)) throw new Error("the template has no `const SITE = ...;` line");
  return template.replace(LINE, () => `const SITE = ${JSON.stringify(site)};`);
}

function main(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, "");
    if (!["site", "template", "out"].includes(name) || i + 1 >= argv.length) {
      process.stderr.write("usage: precache.mjs --site DIR --template FILE [--out FILE]\n");
      process.exit(2);
    }
    options[name] = argv[i + 1];
  }
  if (!options.site || !options.template) {
    process.stderr.write("usage: precache.mjs --site DIR --template FILE [--out FILE]\n");
    process.exit(2);
  }
  const out = options.out || path.join(options.site, "sw.js");
  try {
    writeSizes(options.site);
    const text = writeWorker(fs.readFileSync(options.template, "utf8"), siteList(options.site));
    // Through a temporary file, so a broken build never leaves half a worker.
    fs.writeFileSync(out + ".tmp", text);
    fs.renameSync(out + ".tmp", out);
  } catch (e) {
    process.stderr.write(`precache: ${e.message}\n`);
    process.exit(1);
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(fs.realpathSync(process.argv[1])).href) {
  main(process.argv.slice(2));
}
