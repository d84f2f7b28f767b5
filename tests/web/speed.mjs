// The browser build's speed on a mid-range phone, against a floor page (tests/web/floor.html)
// measured in the same run, interleaved with the game: the processor slowed four times, the
// block screen's frames while a finger drags (the drag that solves the level and the win popup
// it opens included) against the same picture drawn with bare canvas calls, and the first whole
// picture of a fresh load against a page that draws one text in the game's first font.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { median } from "./figures.mjs";
import { blockLevel } from "./levels.mjs";
import { blockBoard, cellCentre, levelTile } from "./play.mjs";
import { toBlockMain } from "./touch.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const FLOOR = "floor.html";
const THROTTLE = 4;
const PACK = "Beginner";
// The goals. Each is printed as met or not; only a ratio to the floor of the same run and the
// bytes fail the test: a time in milliseconds is the machine's as much as the game's (a two-core
// machine running the whole test doubles them), so those figures are printed, not held. A met
// ratio fails past its margin; one not met yet past a bound that catches a plain regression.
export const SPEED_GOALS = { dragRatio: 2, dragP99Ms: 8, frameMaxMs: 16.7, firstRatio: 2, firstBytes: 0.55e6 };
const MARGIN = 1.5;
// The bytes before the first picture do not depend on the machine's load: held to their goal
// itself (0.47 MB since the level files come after that picture). The first picture's ratio is
// held near what it reached (3-4x; 5.8-7.2x while the level files came before it).
const REGRESSION = { firstRatio: 6 };

const met = (value, goal) => (value <= goal ? "met" : "not met");

function percentile(values, p) {
  const s = [...values].sort((a, b) => a - b);
  return s.length === 0 ? NaN : s[Math.min(s.length - 1, Math.floor(p * s.length))];
}

// The floor page is served by the test beside the site, on the site's own address.
async function serveFloor(context, base) {
  const body = fs.readFileSync(path.join(here, FLOOR));
  await context.route(base + FLOOR + "*", (route) => route.fulfill({ body, contentType: "text/html; charset=utf-8" }));
  return body.length;
}

async function throttled(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: THROTTLE });
  return { page, cdp };
}

// The faces the page loads before its first picture: its font preloads, else the whole faces.
export function firstFonts(site) {
  const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const links = [...html.matchAll(/<link rel="preload" href="([^"]+)" as="font"[^>]*>/g)].map((m) => m[1]);
  if (links.length > 0) return links.map((url) => ({ url, weight: /bold/i.test(url) ? "700" : "400" }));
  return [{ url: "fonts/DejaVuSans.ttf", weight: "400" }, { url: "fonts/DejaVuSans-Bold.ttf", weight: "700" }];
}

// The first screen's art the page preloads (index.html) against the art of the picture on
// screen (the selection with its consent panel): each preloaded, and nothing preloaded unused.
export async function firstArtPreloaded(screen, site) {
  const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const preloaded = new Set([...html.matchAll(/<link rel="preload" href="art\/([^"]+)\.svg" as="image">/g)].map((m) => m[1]));
  const drawn = new Set((await screen.picture()).filter((e) => e.kind === "image").map((e) => e.name));
  const problems = [];
  const missing = [...drawn].filter((n) => !preloaded.has(n));
  const unused = [...preloaded].filter((n) => !drawn.has(n));
  if (missing.length > 0) problems.push(`the first picture draws art index.html does not preload: ${missing.join(", ")}`);
  if (unused.length > 0) problems.push(`index.html preloads art the first picture does not draw: ${unused.join(", ")}`);
  return problems;
}

export class SpeedFigures {
  constructor() {
    this.drag = { game: [], floor: [] };
    this.solve = [];  // the frames from the solving drag until the win popup stands
    this.first = { game: [], floor: [], gameBytes: [], floorBytes: [] };
  }

  // Prints each figure and returns the ones over their goal by more than the margin.
  report() {
    const over = [];
    const line = (text) => console.log(`figure ${text}`);
    const { game, floor } = this.drag;
    if (game.length > 0 && floor.length > 0) {
      const all = [...game, ...this.solve];
      const ratio = median(game) / median(floor);
      const p99 = percentile(all, 0.99);
      const max = Math.max(...all);
      line(`block drag at ${THROTTLE}x: median ${median(game).toFixed(2)} ms against the floor's ` +
        `${median(floor).toFixed(2)} ms (${ratio.toFixed(2)}x; goal ${SPEED_GOALS.dragRatio}x ${met(ratio, SPEED_GOALS.dragRatio)}), ` +
        `99th percentile ${p99.toFixed(2)} ms (goal ${SPEED_GOALS.dragP99Ms} ${met(p99, SPEED_GOALS.dragP99Ms)}), slowest ${max.toFixed(2)} ms ` +
        `(the solve and win popup's slowest ${Math.max(...this.solve).toFixed(2)}; goal ${SPEED_GOALS.frameMaxMs} ${met(max, SPEED_GOALS.frameMaxMs)}) ` +
        `over ${game.length} drag and ${this.solve.length} solve frames`);
      if (ratio > SPEED_GOALS.dragRatio * MARGIN) over.push(`block drag ratio ${ratio.toFixed(2)}x`);
    }
    const f = this.first;
    if (f.game.length > 0 && f.floor.length > 0) {
      const ratio = median(f.game) / median(f.floor);
      const bytes = median(f.gameBytes);
      line(`first picture at ${THROTTLE}x: median ${median(f.game).toFixed(0)} ms from navigation against the ` +
        `floor's ${median(f.floor).toFixed(0)} ms (${ratio.toFixed(2)}x; goal ${SPEED_GOALS.firstRatio}x ${met(ratio, SPEED_GOALS.firstRatio)}; ` +
        `${f.game.map((v) => v.toFixed(0)).join(", ")} / ${f.floor.map((v) => v.toFixed(0)).join(", ")}), ` +
        `${(bytes / 1e6).toFixed(3)} MB sent before it against the floor's ` +
        `${(median(f.floorBytes) / 1e6).toFixed(3)} MB (goal ${(SPEED_GOALS.firstBytes / 1e6).toFixed(2)} MB ${met(bytes, SPEED_GOALS.firstBytes)})`);
      if (ratio > REGRESSION.firstRatio) over.push(`first picture ratio ${ratio.toFixed(2)}x`);
      if (bytes > SPEED_GOALS.firstBytes) over.push(`${(bytes / 1e6).toFixed(3)} MB before the first picture`);
    }
    return over;
  }
}

// The time of a page's first picture, and the bytes it asked for before it (as sent:
// compressed, with headers): its resources and the page itself.
export async function beforeFirstPicture(page) {
  return page.evaluate(() => {
    const first = globalThis.ppPage ? globalThis.ppPage.firstFrameMs : globalThis.floorFirstMs;
    let sum = 0;
    for (const e of performance.getEntriesByType("resource")) if (e.startTime <= first) sum += e.transferSize;
    return { ms: first, bytes: sum, page: performance.getEntriesByType("navigation")[0].transferSize };
  });
}

// Fresh phones, one load of the game then one of the floor page, `count` times.
export async function measureFirstPictures(browser, phone, base, site, figures, watch, count) {
  const fonts = firstFonts(site);
  const bold = fonts.find((f) => f.weight === "700") || fonts[0];
  for (let i = 0; i <= count; ++i) {
    for (const floor of [false, true]) {
      const context = await browser.newContext(phone);
      if (!floor) watch(context);
      const htmlBytes = await serveFloor(context, base);
      const { page } = await throttled(context);
      if (floor) {
        await page.goto(`${base}${FLOOR}?font=${encodeURIComponent(bold.url)}`);
        await page.waitForFunction(() => globalThis.floorFirstMs !== null, null, { timeout: 30000 });
      } else {
        await page.goto(base);
        await page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 60000 });
      }
      const { ms, bytes: asked, page: pageBytes } = await beforeFirstPicture(page);
      const bytes = asked + (floor ? htmlBytes : pageBytes);
      // The first round only warms the server's compressed copies.
      if (i > 0) {
        figures.first[floor ? "floor" : "game"].push(ms);
        figures.first[floor ? "floorBytes" : "gameBytes"].push(bytes);
      }
      await context.close();
    }
  }
}

// The page's frame times over `body`, its picture recorded only outside them.
async function framesOf(screen, body) {
  await screen.page.evaluate(() => { globalThis.ppCanvas.recording = false; });
  await screen.frame(2);
  await screen.page.evaluate(() => { globalThis.ppPage.frameTimes.length = 0; });
  await body();
  const times = await screen.page.evaluate(() => globalThis.ppPage.frameTimes.slice());
  await screen.record();
  await screen.frame(2);
  return times;
}

// The first block level solved at four times slower, each drag followed by as many frames of
// the floor page drawing the picture the drag ended on.
export async function measureBlockDrags(context, screen, base, site, levelsDir, figures) {
  await serveFloor(context, base);
  await toBlockMain(screen, base);
  await screen.tapText("Play");
  await screen.tapText(PACK);
  await screen.tap(await levelTile(screen, 1));
  await screen.waitForText("MOVES");
  await screen.waitForArt("block_key");
  const level = blockLevel(levelsDir, PACK, 0);
  await screen.page.waitForTimeout((level.blocks.length / 1.7) * 0.45 * 1000 + 300);
  const floor = await throttled(context);
  await floor.page.goto(base + FLOOR);
  await screen.page.bringToFront();
  // Slowed down only for the drags: the way there is not measured.
  await screen.cdp.send("Emulation.setCPUThrottlingRate", { rate: THROTTLE });
  const geometry = await blockBoard(screen);
  const blocks = level.blocks.map((b) => ({ ...b }));
  const fonts = firstFonts(site);
  for (const [n, move] of level.moves.entries()) {
    const b = blocks[move.block];
    const from = cellCentre(geometry, b.x, b.y);
    const horizontal = b.width > b.height;
    const to = horizontal ? { x: from.x + move.cells * geometry.cell, y: from.y }
      : { x: from.x, y: from.y - move.cells * geometry.cell };
    const last = n + 1 === level.moves.length;
    const times = await framesOf(screen, async () => {
      await screen.drag(screen.toCss(from), screen.toCss(to), 6 * Math.abs(move.cells));
      if (last) await screen.frame(90);  // the key block leaves, the popup zooms in
    });
    if (horizontal) b.x += move.cells;
    else b.y += move.cells;
    if (last) {
      figures.solve.push(...times);
      await screen.waitForText("Solved!");
      break;
    }
    figures.drag.game.push(...times);
    const picture = await screen.picture();
    figures.drag.floor.push(...await floor.page.evaluate(([p, count, f]) => globalThis.floorDraw(p, count, f),
      [picture, times.length, fonts]));
    await screen.frame(10);
  }
}
