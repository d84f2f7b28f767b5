// A phone held sideways (844 by 390 CSS pixels at three device pixels each): the smallest text
// the page draws on the screens a player passes through to a level of each game, in CSS pixels.
// Printed as a figure and held to 12: the screens on that way turn their reference there.
import { Screen } from "./screen.mjs";
import { levelTile } from "./play.mjs";

const SIDEWAYS = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function smallestTextSideways(browser, base, watchContext, firstFrame, shotsDir) {
  const context = await browser.newContext(SIDEWAYS);
  watchContext(context);
  // Every text the page draws, with the font's size in device pixels.
  await context.addInitScript(() => {
    globalThis.ppFonts = { px: Infinity, text: "" };
    for (const type of [globalThis.CanvasRenderingContext2D, globalThis.OffscreenCanvasRenderingContext2D]) {
      if (!type) continue;
      const fill = type.prototype.fillText;
      type.prototype.fillText = function (text) {
        const m = /(\d+(?:\.\d+)?)px/.exec(this.font);
        if (m && String(text).trim() !== "" && Number(m[1]) < globalThis.ppFonts.px) {
          globalThis.ppFonts = { px: Number(m[1]), text: String(text) };
        }
        return fill.apply(this, arguments);
      };
    }
  });
  try {
    const page = await context.newPage();
    const screen = new Screen(page, await context.newCDPSession(page), SIDEWAYS.deviceScaleFactor);
    const shot = (name) => screen.shot(shotsDir, name);
    await page.goto(base);
    await firstFrame(page);
    await screen.record();
    await screen.tapText("Accept");
    await screen.waitTextGone("Accept");
    await shot("21-sideways-selectgame");
    await screen.tapText("Block Escape");
    await screen.tapText("Play");
    await screen.tapText("Beginner");
    await screen.tap(await levelTile(screen, 1));
    await screen.waitForText("MOVES");
    await screen.frame(30);
    await shot("22-sideways-block-play");
    await page.goto(base);
    await firstFrame(page);
    await screen.record();
    await screen.tapText("Ball Track");
    await screen.tapText("PLAY");
    // The list may still be settling in; a tap it missed is made again.
    for (let tries = 0; ; ++tries) {
      await screen.tap(await screen.waitForArt("ball/level_current"));
      try {
        await screen.waitForText("MOVES", 4000);
        break;
      } catch (e) {
        console.log(`sideways: tap ${tries + 1} on the current level came while the list was still arriving`);
        if (tries >= 2) throw e;
      }
    }
    await screen.frame(30);
    await shot("23-sideways-ball-play");
    const { px, text } = await page.evaluate(() => globalThis.ppFonts);
    return { css: px / SIDEWAYS.deviceScaleFactor, text };
  } finally {
    await context.close();
  }
}
