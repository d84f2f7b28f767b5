// Back and Quit in the browser: from the page a player came from, Quit goes back to it; in an
// installed app Quit closes the window; in a tab opened on the game alone the quit dialog offers
// only to stay, and Back on the block game's main screen goes to the game selection.

import { Screen } from "./screen.mjs";

async function started(screen) {
  await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
  await screen.record();
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  await screen.waitForText("Block Escape");
}

// A tap that leaves the page: no waiting for the page's frames after it (the page it leaves may
// be kept frozen by the browser, and its frames never come).
async function tapAway(screen, text) {
  const target = await screen.waitForText(text);
  await screen.waitUncovered(target);
  const id = screen.nextTouch++;
  await screen.touch("touchStart", [{ ...screen.centre(target), id }]);
  await screen.page.waitForTimeout(60);
  await screen.touch("touchEnd", []);
}

async function quitDialog(screen) {
  await screen.waitForText("Leaving already?");
  await screen.frame(30);  // it grows in
  return screen.texts();
}

export async function quitGoesBack(screen, base) {
  const before = "about:blank#before";
  await screen.page.goto(before);
  await screen.page.goto(base);
  await started(screen);
  await screen.page.goBack({ waitUntil: "commit" });
  const texts = await quitDialog(screen);
  if (!texts.includes("Quit")) throw new Error(`the quit dialog offers no Quit though a page came before: ${texts.join(", ")}`);
  await tapAway(screen, "Quit");
  await screen.page.waitForURL(before, { timeout: 10000 }).catch(() => {
    throw new Error(`Quit left the player on ${screen.page.url()}, not the page before the game`);
  });
}

export async function quitClosesTheInstalledApp(context, screen, base) {
  // An installed app's window (the browser's media emulation has no display mode), whose
  // closing is recorded instead.
  await context.addInitScript(() => {
    const match = window.matchMedia.bind(window);
    window.matchMedia = (q) => (/display-mode: standalone/.test(q) ? { matches: true, media: q } : match(q));
    window.close = () => { globalThis.ppClosed = true; };
  });
  await screen.page.goto(base);
  await started(screen);
  await screen.page.keyboard.press("Escape");
  const texts = await quitDialog(screen);
  if (!texts.includes("Quit")) throw new Error(`the installed app's quit dialog offers no Quit: ${texts.join(", ")}`);
  await screen.tapText("Quit");
  await screen.frame(5);
  if (!(await screen.page.evaluate(() => globalThis.ppClosed === true))) throw new Error("Quit did not close the installed app's window");
}

// A tab the game opened in by itself (as from a link that opens a new tab): nothing before it.
export async function aloneInATab(context, opener, base, shot) {
  const [page] = await Promise.all([context.waitForEvent("page"), opener.page.evaluate((u) => { window.open(u, "_blank"); }, base)]);
  const screen = new Screen(page, await context.newCDPSession(page), opener.ratio);
  await started(screen);
  if (await page.evaluate(() => history.length) > 2) throw new Error("the new tab has history before the game");
  await screen.page.keyboard.press("Escape");
  const texts = await quitDialog(screen);
  if (texts.includes("Quit")) throw new Error("the quit dialog offers a Quit that can do nothing in a tab opened on the game");
  if (shot) await screen.shot(shot.dir, shot.name);
  if (!texts.includes("Stay")) throw new Error(`the quit dialog has no Stay: ${texts.join(", ")}`);
  await screen.tapText("Stay");
  await screen.waitTextGone("Leaving already?");
  await screen.tapText("Block Escape");
  await screen.waitForText("Play");
  await screen.frame(30);
  await screen.page.keyboard.press("Escape");
  await screen.waitForText("Ball Track");
}
