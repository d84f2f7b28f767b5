// The page while it loads and where it cannot run: a light loading screen with the share of the
// downloads come so far from the first bytes on a slow network, gone with the first picture; a
// clear message, and no page error, in a browser without WebAssembly or a 2D canvas; the game
// in the browser's own font where FontFace is missing.

async function loadingState(page) {
  return page.evaluate(() => {
    const el = document.getElementById("loading");
    if (!el) return null;
    const style = getComputedStyle(el);
    return {
      shown: !el.hidden && style.display !== "none" && style.visibility !== "hidden",
      text: (document.getElementById("loading-text") || el).textContent,
      background: style.backgroundColor,
      bytes: globalThis.ppPage ? globalThis.ppPage.load && globalThis.ppPage.load.bytes : 0,
      total: globalThis.ppPage ? globalThis.ppPage.load && globalThis.ppPage.load.total : 0,
      first: globalThis.ppPage ? globalThis.ppPage.firstFrameMs : null,
    };
  });
}

// Light: every channel of the background above 200.
function light(css) {
  const m = /rgba?\((\d+), (\d+), (\d+)/.exec(css || "");
  return m !== null && [m[1], m[2], m[3]].every((v) => Number(v) > 200);
}

export async function loadingScreenOnASlowNetwork(screen, base) {
  const { page, cdp } = screen;
  await cdp.send("Network.enable");
  // About 4 Mbit/s with a fifth of a second's latency: a few seconds for the game.
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 200, downloadThroughput: 500 * 1024, uploadThroughput: 100 * 1024 });
  await page.goto(base, { waitUntil: "commit" });
  await page.waitForSelector("#loading", { state: "attached", timeout: 10000 }).catch(() => {});
  const seen = [];
  const until = Date.now() + 60000;
  for (;;) {
    const s = await loadingState(page);
    if (s === null) throw new Error("the page shows no loading screen");
    seen.push(s);
    if (s.first !== null) break;
    if (Date.now() > until) throw new Error(`no first picture after a minute; the loading screen says ${JSON.stringify(s.text)}`);
    await page.waitForTimeout(100);
  }
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const before = seen.filter((s) => s.first === null && s.shown);
  if (before.length === 0) throw new Error("the loading screen was never shown before the first picture");
  if (!before.every((s) => light(s.background))) throw new Error(`the loading screen is not light (${before[0].background})`);
  const partway = before.filter((s) => s.total > 0 && s.bytes > 0 && s.bytes < s.total && /\d+%/.test(s.text));
  if (partway.length === 0) throw new Error(`the loading screen never showed a share of the downloads part way: ${JSON.stringify(before.map((s) => s.text))}`);
  await page.waitForTimeout(300);
  const after = await loadingState(page);
  if (after.shown) throw new Error("the loading screen stays over the game after its first picture");
}

// With the browser lacking `what` (an init script takes it away), the page says so.
export async function unsupportedBrowser(context, screen, base, what) {
  const takeAway = {
    WebAssembly: () => { delete globalThis.WebAssembly; },
    canvas: () => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) { return kind === "2d" ? null : get.call(this, kind, ...rest); };
    },
    FontFace: () => { delete globalThis.FontFace; },
  }[what];
  await context.addInitScript(takeAway);
  await screen.page.goto(base);
  if (what === "FontFace") {
    await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
    await screen.record();
    await screen.waitForText("Your privacy");
    return;
  }
  const words = what === "canvas" ? "2D canvas" : what;
  await screen.page.waitForFunction((w) => {
    const t = document.getElementById("loading-text");
    return t && t.textContent.includes(w);
  }, words, { timeout: 15000 }).catch(async () => {
    const s = await loadingState(screen.page);
    throw new Error(`without ${what} the page does not say so: ${s ? JSON.stringify(s.text) : "no loading screen"}`);
  });
  const s = await loadingState(screen.page);
  if (!s.shown) throw new Error(`the message about ${what} is not on screen`);
}
