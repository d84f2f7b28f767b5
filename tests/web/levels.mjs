// The solutions the browser test plays, read from the shipped level files: a block level's
// stored hint, and the ball solver's answer for a ball level (the native balltool).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

// The blocks of a pack's level (board cells, row 0 at the bottom) and its hint's moves.
export function blockLevel(levelsDir, packName, index) {
  const list = JSON.parse(fs.readFileSync(path.join(levelsDir, "block", "packs.json"), "utf8"));
  const pack = list.packs.find((p) => p.nameGameMode === packName);
  if (!pack) throw new Error(`no block pack named ${packName}`);
  const file = JSON.parse(fs.readFileSync(path.join(levelsDir, "block", pack.file), "utf8"));
  const level = file.levels[index];
  if (!level) throw new Error(`pack ${packName} has no level ${index + 1}`);
  const blocks = JSON.parse(level.layout).private_ad;
  const moves = JSON.parse(level.hint).private_ad.map((m) => ({ block: m.blockIndex, cells: m.numberMove }));
  return { blocks, moves };
}

// The slides that solve a ball level: the tile's cell and the side it moves toward.
export function ballSlides(balltool, levelFile) {
  const out = execFileSync(balltool, ["solve", levelFile], { encoding: "utf8" });
  const lines = out.trim().split("\n");
  const count = Number(lines[0]);
  const slides = lines.slice(1, 1 + count).map((line) => {
    const [x, y, side] = line.trim().split(/\s+/);
    if (!["up", "down", "left", "right"].includes(side)) throw new Error(`balltool said "${line}"`);
    return { x: Number(x), y: Number(y), side };
  });
  const size = JSON.parse(fs.readFileSync(levelFile, "utf8")).size;
  return { size, slides };
}
