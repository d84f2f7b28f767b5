#!/usr/bin/env node
// Writes a pack of files (the form engine/platform/file_pack.h reads): every file under the
// given folders of ROOT, sorted, each under its path relative to ROOT. The browser build's
// level files travel this way, as one download after the first picture.
// Run: node tools/web/file_pack.mjs --root DIR --out FILE FOLDER...
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

function filesUnder(root, rel) {
  const out = [];
  for (const entry of fs.readdirSync(path.join(root, rel), { withFileTypes: true })) {
    const child = `${rel}/${entry.name}`;
    if (entry.isDirectory()) out.push(...filesUnder(root, child));
    else if (entry.isFile()) out.push(child);
  }
  return out;
}

// The pack's bytes for these folders of root.
export function packFolders(root, folders) {
  const paths = folders.flatMap((f) => filesUnder(root, f.replace(/\/+$/, ""))).sort();
  const parts = [Buffer.from("PPFILES 1\n")];
  for (const rel of paths) {
    if (/[\n\r\\]/.test(rel)) throw new Error(`${rel}: a path a pack cannot carry`);
    const bytes = fs.readFileSync(path.join(root, rel));
    parts.push(Buffer.from(`${bytes.length} ${rel}\n`), bytes);
  }
  return Buffer.concat(parts);
}

function main(argv) {
  const o = { folders: [] };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--root" || argv[i] === "--out") o[argv[i].slice(2)] = argv[++i];
    else o.folders.push(argv[i]);
  }
  if (!o.root || !o.out || o.folders.length === 0) {
    process.stderr.write("usage: file_pack.mjs --root DIR --out FILE FOLDER...\n");
    process.exit(2);
  }
  try {
    const pack = packFolders(o.root, o.folders);
    // Through a temporary file, so a broken build never leaves half a pack.
    fs.writeFileSync(o.out + ".tmp", pack);
    fs.renameSync(o.out + ".tmp", o.out);
  } catch (e) {
    process.stderr.write(`file_pack: ${e.message}\n`);
    process.exit(1);
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(fs.realpathSync(process.argv[1])).href) {
  main(process.argv.slice(2));
}
