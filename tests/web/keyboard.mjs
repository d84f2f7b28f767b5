// The page with a keyboard and a mouse wheel, on a desktop whose system asks for reduced motion:
// the page's text for browsers without scripts, the canvas's label following the screen, the
// consent and a game reached with Tab and Enter, the settings' "Reduce motion" switch on from the
// system's wish, and the wheel scrolling the block game's pack list.
import { Screen } from "./screen.mjs";

const DESKTOP = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, reducedMotion: "reduce" };

async function label(page, want) {
  await page.waitForFunction((w) => document.getElementById("canvas").getAttribute("aria-label") === w,
    want, { timeout: 15000 }).catch(async () => {
    const now = await page.evaluate(() => document.getElementById("canvas").getAttribute("aria-label"));
    throw new Error(`the canvas's label is ${JSON.stringify(now)}, not ${JSON.stringify(want)}`);
  });
}

async function keys(screen, ...names) {
  for (const name of names) {
    await screen.page.keyboard.press(name);
    await screen.frame(2);
  }
}

export async function playByKeyboard(browser, base, watch, firstFrame, shots) {
  const context = await browser.newContext(DESKTOP);
  watch(context);
  const page = await context.newPage();
  const screen = new Screen(page, await context.newCDPSession(page), DESKTOP.deviceScaleFactor);
  const shot = (name) => screen.shot(shots, name);
  try {
    await page.goto(base);
    await firstFrame(page);
    await screen.record();
    const noscript = await page.evaluate(() => document.querySelector("noscript")?.textContent ?? "");
    if (!/JavaScript/.test(noscript)) throw new Error("the page has no text for browsers without scripts");
    await label(page, "Puzzle Pair: choose a game");

    await screen.waitForText("Your privacy");
    await keys(screen, "Tab", "Enter");  // "Accept" comes first
    await screen.waitTextGone("Accept");

    // The gear is the first control of the selection screen; its dialog has the switch, which
    // starts from the system's wish.
    await keys(screen, "Tab", "Enter");
    await screen.waitForText("Reduce motion");
    await screen.waitForArt("toggle_on");
    await shot("16-keyboard-settings");
    await keys(screen, "Escape");
    await screen.waitTextGone("Reduce motion");

    await keys(screen, "Tab", "Enter");  // from the gear on to the block game's card
    await label(page, "Block Escape: home");
    await screen.waitForText("Play");
    await keys(screen, "Tab", "Tab", "Tab", "Enter");
    await label(page, "Block Escape: packs");
    const before = await screen.waitForText("Expert");
    const at = screen.centre(before);
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel(0, 300);
    await screen.frame(10);
    const after = await screen.waitForText("Expert");
    if (!(after.y < before.y - 20)) throw new Error(`the wheel did not scroll the pack list (${before.y} -> ${after.y})`);
    await shot("17-keyboard-packs");
  } finally {
    await context.close();
  }
}
