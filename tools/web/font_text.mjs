#!/usr/bin/env node
// Writes the characters the game draws, for the fonts' first faces: printable ASCII and every
// other character in the game's sources and data files (its texts live there). The page loads
// the whole faces after the first picture, for typed text and anything else.
// Run: node tools/web/font_text.mjs --out FILE DIR_OR_FILE...
import fs from "node:fs";
import path from "node:path";

const TEXT_FILES = new Set([".cpp", ".h", ".json"]);

function* filesOf(p) {
  const stat = fs.statSync(p);
  if (stat.isFile()) {
    yield p;
    return;
  }
  for (const entry of fs.readdirSync(p, { withFileTypes: true })) {
    const full = path.join(p, entry.name);
    if (entry.isDirectory()) yield* filesOf(full);
    else if (TEXT_FILES.has(path.extname(entry.name))) yield full;
  }
}

export function gameCharacters(roots) {
  const chars = new Set();
  for (let c = 0x20; c <= 0x7e; ++c) chars.add(String.fromCodePoint(c));
  for (const root of roots) {
    for (const file of filesOf(root)) {
      for (const ch of fs.readFileSync(file, "utf8")) if (ch.codePointAt(0) > 0x7e) chars.add(ch);
    }
  }
  chars.delete("\uFEFF");
  return [...chars].sort((a, b) => a.codePointAt(0) - b.codePointAt(0)).join("");
}

const args = process.argv.slice(2);
const at = args.indexOf("--out");
if (at < 0 || at + 1 >= args.length || args.length < 3) {
  process.stderr.write("usage: font_text.mjs --out FILE DIR_OR_FILE...\n");
  process.exit(2);
}
const out = args[at + 1];
const roots = args.filter((_, i) => i !== at && i !== at + 1);
const text = gameCharacters(roots);
// Written only when it changes, so the fonts are not made again for nothing.
if (!fs.existsSync(out) || fs.readFileSync(out, "utf8") !== text) fs.writeFileSync(out, text);
