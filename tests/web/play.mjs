// The two games played by touch in the browser test, from game selection to a solved level and
// back, and the progress looked for after a reload. Screens are found by their texts and art
// in the page's recorded picture; the moves come from the shipped level files.
import path from "node:path";

import { ballSlides, blockLevel } from "./levels.mjs";

const PACK = "Beginner";
const BLOCK_ART = new Set(["block_h2", "block_h3", "block_v2", "block_v3", "block_key"]);
const isTile = (e) => e.kind === "image" && /^ball\/(tile|fixed)_/.test(e.name);

const inside = (e, p) => p.x >= e.x && p.x <= e.x + e.w && p.y >= e.y && p.y <= e.y + e.h;

// A level's tile on the level page: its number above the miniature board.
export async function levelTile(screen, number) {
  return screen.waitFor(`level tile ${number}`, (e) => e.kind === "text" && e.name === String(number) && e.h > 0);
}

// The card of a level on the level page: the largest panel under its number that is not a
// whole screen's.
async function levelTileArea(screen, number) {
  const label = await levelTile(screen, number);
  const at = { x: label.x + label.w / 2, y: label.y + label.h / 2 };
  const picture = await screen.picture();
  const screenArea = Math.max(...picture.map((e) => e.w * e.h));
  const cards = picture.filter((e) => e.kind === "rect" && inside(e, at) && e.w * e.h < screenArea / 4);
  if (cards.length === 0) throw new Error(`no card under level ${number}`);
  return cards.reduce((a, b) => (b.w * b.h > a.w * a.h ? b : a));
}

// The frame times of everything the page drew while `body` ran.
async function timed(screen, body) {
  await screen.page.evaluate(() => { globalThis.ppPage.frameTimes.length = 0; });
  await body();
  return screen.page.evaluate(() => globalThis.ppPage.frameTimes.slice());
}

// Back by the screens' back buttons (the arrow at the top; the level pages' arrows below are
// the same art) until the game selection shows.
async function backToSelection(screen) {
  for (let i = 0; i < 4; ++i) {
    if ((await screen.texts()).includes("Ball Track")) return;
    await screen.waitForArt("icon_back");
    const backs = (await screen.picture()).filter((e) => e.kind === "image" && e.name === "icon_back");
    await screen.tap(backs.reduce((a, b) => (b.y < a.y ? b : a)));
    await screen.frame(30);
  }
  await screen.waitForText("Ball Track");
}

// The board's picture and the size of one cell, in device pixels.
export async function blockBoard(screen) {
  const board = await screen.waitForArt("board");
  return { board, cell: board.w / 6 };
}

// Where a block's first cell is on screen (device pixels): rows count from the bottom.
export function cellCentre({ board, cell }, x, y) {
  return { x: board.x + (x + 0.5) * cell, y: board.y + (6 - y - 0.5) * cell };
}

export async function playBlock(screen, levelsDir, shot, figures) {
  await screen.tapText("Block Escape");
  await screen.waitForText("Play");
  await shot("03-block-main");
  await screen.tapText("Play");
  await screen.waitForText(PACK);
  await shot("04-block-packs");
  await screen.tapText(PACK);
  const tile = await levelTile(screen, 1);
  await shot("05-block-levels");
  await screen.tap(tile);
  await screen.waitForText("MOVES");
  await screen.waitForArt("block_key");
  await screen.frame(30);  // the pieces settle in
  await shot("06-block-play");

  const level = blockLevel(levelsDir, PACK, 0);
  // A level starts with the board locked for a time that grows with its layout (closing element
  // included) while its pieces arrive; the test waits it out as a player would.
  await screen.page.waitForTimeout((level.blocks.length / 1.7) * 0.45 * 1000 + 300);
  const geometry = await blockBoard(screen);
  const blocks = level.blocks.map((b) => ({ ...b }));
  // Every block stands where the level file (and the moves so far) put it.
  const check = async (when) => {
    const picture = await screen.picture();
    blocks.forEach((b, i) => {
      if (b.width === 0) return;
      const at = cellCentre(geometry, b.x, b.y);
      if (!picture.some((e) => e.kind === "image" && BLOCK_ART.has(e.name) && inside(e, at))) {
        throw new Error(`${when}, block ${i} is not on the board at cell ${b.x},${b.y}`);
      }
    });
  };
  await check("at the start");
  for (const [n, move] of level.moves.entries()) {
    const b = blocks[move.block];
    const from = cellCentre(geometry, b.x, b.y);
    const horizontal = b.width > b.height;
    const to = horizontal ? { x: from.x + move.cells * geometry.cell, y: from.y }
      : { x: from.x, y: from.y - move.cells * geometry.cell };
    const frames = await timed(screen, () => screen.drag(screen.toCss(from), screen.toCss(to), 6 * Math.abs(move.cells)));
    figures.drag("block", frames);
    if (horizontal) b.x += move.cells;
    else b.y += move.cells;
    await screen.frame(10);
    // The last move takes the key block out.
    if (n + 1 < level.moves.length) await check(`after move ${n + 1}`);
  }
  await screen.waitForText("Solved!");
  await screen.frame(60);  // the stars come in
  await shot("07-block-solved");
  await screen.tap(await screen.waitForArt("icon_home"));
  await backToSelection(screen);
}

// The board's cells on screen from its tiles: their smallest spacing and the top-left one.
function ballGrid(picture, size) {
  const tiles = picture.filter(isTile);
  if (tiles.length === 0) throw new Error("no ball tiles on screen");
  const steps = (values) => {
    const s = [...new Set(values.map((v) => Math.round(v)))].sort((a, b) => a - b);
    let step = Infinity;
    for (let i = 1; i < s.length; ++i) if (s[i] - s[i - 1] > 2) step = Math.min(step, s[i] - s[i - 1]);
    return { first: s[0], step };
  };
  const xs = steps(tiles.map((t) => t.x));
  const ys = steps(tiles.map((t) => t.y));
  const w = tiles[0].w;
  const h = tiles[0].h;
  // Rows count from the bottom: row size-1 is the top one.
  return (x, y) => ({ x: xs.first + x * xs.step + w / 2, y: ys.first + (size - 1 - y) * ys.step + h / 2 });
}

const SIDES = { up: [0, 1], down: [0, -1], left: [-1, 0], right: [1, 0] };

export async function playBall(screen, levelsDir, balltool, shot, figures) {
  await screen.tapText("Ball Track");
  await screen.waitForText("PLAY");
  await shot("08-ball-home");
  // A first visit goes on to the first world's level list, the current level lit.
  await screen.tapText("PLAY");
  const current = await screen.waitForArt("ball/level_current");
  await shot("09-ball-levels");
  await screen.tap(current);
  const levelName = await screen.waitForText(/^Level \d+$/);
  const packName = await screen.waitForText(/^Pack \d+$/);
  const world = Number(packName.name.split(" ")[1]) - 1;
  const levelIndex = Number(levelName.name.split(" ")[1]) - 1;
  const file = path.join(levelsDir, "ball", `World_${world}`, `Level_${levelIndex}.json`);
  const { size, slides } = ballSlides(balltool, file);
  // The board fades in; a drag that starts under the fade is lost.
  await screen.waitUncovered(await screen.waitFor("the ball board's tiles", isTile));
  await screen.frame(30);
  await shot("10-ball-play");

  const cellAt = ballGrid(await screen.picture(), size);
  for (const slide of slides) {
    const [dx, dy] = SIDES[slide.side];
    const from = cellAt(slide.x, slide.y);
    const to = cellAt(slide.x + dx, slide.y + dy);
    const frames = await timed(screen, () => screen.drag(screen.toCss(from), screen.toCss(to), 8));
    figures.drag("ball", frames);
    await screen.frame(20);  // the tile lands
  }
  await screen.waitForText(/ solved$/, 30000);
  await screen.frame(60);
  // The win may bring an interstitial (the local placeholder) over the dialog.
  if ((await screen.texts()).includes("Interstitial")) {
    await shot("11-ball-interstitial");
    await screen.tapText("Close");
    await screen.waitTextGone("Interstitial");
  }
  await screen.waitForText(/ solved$/);
  await screen.page.waitForTimeout(2000);  // the dialog's stars light one after the other
  await shot("12-ball-solved");
}

// After a reload: the block level solved before shows its check mark and stars.
export async function seeBlockProgress(screen, shot) {
  await screen.tapText("Block Escape");
  await screen.tapText("Play");
  await screen.tapText(PACK);
  const tile = await levelTileArea(screen, 1);
  const within = (e) => inside(tile, { x: e.x + e.w / 2, y: e.y + e.h / 2 });
  await screen.waitFor("the check mark of level 1 after the reload", (e) => e.kind === "image" && e.name === "icon_check" && within(e));
  const stars = (await screen.picture()).filter((e) => e.kind === "image" && e.name === "star" && within(e));
  if (stars.length === 0) throw new Error("level 1 shows no star after the reload");
  await shot("13-block-progress");
  await backToSelection(screen);
}

// After a reload: the ball level solved before shows as passed in its world's level list.
export async function seeBallProgress(screen, shot) {
  await screen.tapText("Ball Track");
  await screen.tapText("Worlds");
  await screen.tapText("Meadow");
  await screen.waitForArt("ball/level_passed");
  await shot("14-ball-progress");
}
