// Touch faults the browser test looks for on a fresh phone: a quick second tap on the block
// game's Play reaching the pack list that slides in under it, and a dragged block left between
// cells when its finger lifts while another finger stays down.
import { blockBoard, cellCentre, levelTile } from "./play.mjs";
import { blockLevel } from "./levels.mjs";

const PACK = "Beginner";

// The block's picture under a point (device pixels), or null.
function pieceAt(picture, p) {
  const hits = picture.filter((e) => e.kind === "image" && /^block_/.test(e.name) &&
    p.x >= e.x && p.x <= e.x + e.w && p.y >= e.y && p.y <= e.y + e.h);
  return hits.length > 0 ? hits[hits.length - 1] : null;
}

// From a fresh page to the block game's main screen, the consent answered.
export async function toBlockMain(screen, base) {
  await screen.page.goto(base);
  await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
  await screen.record();
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  await screen.tapText("Block Escape");
  await screen.waitForText("Play");
}

// Two taps on Play 200 ms apart, as a player's double tap: the list of packs, no popup.
export async function doubleTapPlay(screen) {
  const play = await screen.waitForText("Play");
  await screen.waitUncovered(play);
  const at = screen.centre(play);
  for (let i = 0; i < 2; ++i) {
    const id = screen.nextTouch++;
    await screen.touch("touchStart", [{ ...at, id }]);
    await screen.page.waitForTimeout(40);
    await screen.touch("touchEnd", []);
    if (i === 0) await screen.page.waitForTimeout(160);
  }
  await screen.waitForText(PACK);
  await screen.frame(60);
  if ((await screen.texts()).includes("More stars")) throw new Error('a double tap on Play opened "More stars" under the finger');
}

// On the first level: a block dragged 1.3 cells, a second finger put down, the first lifted:
// the block must come to rest on a cell while the second finger is still down.
export async function liftWithASecondFingerDown(screen, levelsDir) {
  await screen.tapText(PACK);
  await screen.tap(await levelTile(screen, 1));
  await screen.waitForText("MOVES");
  await screen.waitForArt("block_key");
  const level = blockLevel(levelsDir, PACK, 0);
  await screen.page.waitForTimeout((level.blocks.length / 1.7) * 0.45 * 1000 + 300);
  const geometry = await blockBoard(screen);
  const move = level.moves[0];
  const b = level.blocks[move.block];
  const horizontal = b.width > b.height;
  const from = cellCentre(geometry, b.x, b.y);
  const sign = Math.sign(move.cells);
  const by = 0.3 * sign * geometry.cell;
  const to = horizontal ? { x: from.x + by, y: from.y } : { x: from.x, y: from.y - by };
  const before = pieceAt(await screen.picture(), from);
  if (!before) throw new Error("no block where the level puts the first move's");
  const one = screen.nextTouch++;
  const two = screen.nextTouch++;
  const fromCss = screen.toCss(from);
  const toCss = screen.toCss(to);
  await screen.touch("touchStart", [{ ...fromCss, id: one }]);
  await screen.frame(2);
  for (let i = 1; i <= 8; ++i) {
    const t = i / 8;
    await screen.touch("touchMove", [{ x: fromCss.x + (toCss.x - fromCss.x) * t, y: fromCss.y + (toCss.y - fromCss.y) * t, id: one }]);
    await screen.frame();
  }
  await screen.page.waitForTimeout(400);  // no throw: a slow release
  const elsewhere = screen.toCss({ x: geometry.board.x + geometry.board.w / 2, y: geometry.board.y - geometry.cell });
  await screen.touch("touchStart", [{ ...toCss, id: one }, { ...elsewhere, id: two }]);
  await screen.frame(3);
  await screen.touch("touchEnd", [{ ...toCss, id: one }]);  // the first finger lifts, the second stays
  await screen.frame(30);
  const after = pieceAt(await screen.picture(), to);
  const off = after ? ((horizontal ? after.x - before.x : after.y - before.y) / geometry.cell) : NaN;
  await screen.touch("touchEnd", []);
  await screen.frame(10);
  if (!after) throw new Error("the dragged block is gone from under the finger");
  if (Math.abs(off - Math.round(off)) > 0.02) throw new Error(`the block stays ${off.toFixed(2)} cells from where it started while the second finger is down`);
}
