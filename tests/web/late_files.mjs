// The level files come as one pack after the first picture: a scene asked for before they are
// in waits, the page saying so over the game (and that it tries again when the network fails),
// and opens once they come, today's daily straight after it as well.
const PACK = "levels.data";

async function waitingNote(page) {
  return page.evaluate(() => {
    const el = document.getElementById("waiting");
    return el && !el.hidden ? el.textContent : null;
  });
}

async function noteSays(page, words, ms = 15000) {
  await page.waitForFunction((w) => {
    const el = document.getElementById("waiting");
    return el && !el.hidden && el.textContent.includes(w);
  }, words, { timeout: ms }).catch(async () => {
    throw new Error(`the page does not say "${words}" while a scene waits for the levels (it says ${JSON.stringify(await waitingNote(page))})`);
  });
}

export async function sceneWaitsForTheLevels(context, screen, base, shot) {
  const { page } = screen;
  let release;
  const held = new Promise((ok) => { release = ok; });
  let asked = 0;
  await context.route(base + PACK, async (route) => {
    // The first try fails as a dropped network would; the next waits until let through.
    if (++asked === 1) return route.fulfill({ status: 503, body: "busy" });
    await held;
    return route.continue();
  });
  await page.goto(base);
  await page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
  const early = await page.evaluate((file) => performance.getEntriesByType("resource")
    .filter((e) => e.name.endsWith("/" + file) && e.startTime <= globalThis.ppPage.firstFrameMs).length, PACK);
  if (early > 0) throw new Error(`${PACK} was asked for before the first picture`);
  await screen.record();
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  await screen.tapText("Block Escape");
  await noteSays(page, "trying again");
  await noteSays(page, "Loading the levels");
  await screen.frame(20);
  const texts = await screen.texts();
  if (texts.includes("Play")) throw new Error("the block game opened before its levels were in");
  await shot("23-waiting-for-the-levels");
  if (asked < 2) throw new Error(`the level pack was not asked for again after a failed fetch (asked ${asked} times)`);
  release();
  await screen.waitForText("Play");
  if ((await waitingNote(page)) !== null) throw new Error("the page still says it waits once the block game is open");
  await screen.tapText("Daily");
  await screen.waitForText("Daily puzzles");
  await screen.waitForText("Play");
  await context.unroute(base + PACK);
}
