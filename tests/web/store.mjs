// A damaged store in the browser: the page keeps an exact copy of the damaged text under a
// time-stamped key and starts fresh; when no copy can be kept (a full quota), it writes nothing
// over the damaged text in that visit and says so once.
const KEY = "puzzlepair/prefs";
// Not a store, and text UTF-8 cannot carry as it is: a NUL and a lone surrogate.
const DAMAGED = "puzzlepair-store 1\ncoins\u0000 i 99\n\uD800 half a pair\n";

// Before the page's scripts, on the first load only: the damaged text, and with `full` a quota
// that refuses any new key.
function seed(context, full) {
  return context.addInitScript(({ key, text, full }) => {
    if (sessionStorage.getItem("pp-seeded")) return;
    sessionStorage.setItem("pp-seeded", "1");
    localStorage.setItem(key, text);
    if (!full) return;
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      if (this.getItem(k) === null && k !== "pp-seeded") throw new DOMException("the quota is full", "QuotaExceededError");
      return set.call(this, k, v);
    };
  }, { key: KEY, text: DAMAGED, full });
}

async function stored(page) {
  return page.evaluate((key) => {
    const out = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (k.startsWith(key)) out[k] = localStorage.getItem(k);
    }
    return out;
  }, KEY);
}

async function errorLines(page) {
  return page.evaluate(() => globalThis.ppPage.log.filter((l) => l.level === 2).map((l) => l.text));
}

// Loads the page on the damaged store, answers the consent (which saves) and hides the page
// (which saves again).
async function play(screen, base) {
  await screen.page.goto(base);
  await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
  await screen.record();
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  await screen.page.evaluate(() => {
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await screen.frame(5);
}

export async function damagedStoreKept(context, screen, base) {
  await seed(context, false);
  await play(screen, base);
  const keys = await stored(screen.page);
  const copies = Object.keys(keys).filter((k) => /^puzzlepair\/prefs\.damaged-\d+(-\d+)?$/.test(k));
  if (copies.length !== 1) throw new Error(`one time-stamped copy expected, found ${JSON.stringify(Object.keys(keys))}`);
  if (keys[copies[0]] !== DAMAGED) throw new Error(`the copy differs from the damaged text: ${JSON.stringify(keys[copies[0]])}`);
  if (keys[KEY] === DAMAGED) throw new Error("the fresh store was never saved");
  const errors = await errorLines(screen.page);
  if (!errors.some((l) => l.includes(`kept as ${copies[0]}`))) throw new Error(`the log does not name the copy: ${errors.join(" | ")}`);
}

export async function damagedStoreLeftAlone(context, screen, base) {
  await seed(context, true);
  await play(screen, base);
  const keys = await stored(screen.page);
  if (keys[KEY] !== DAMAGED) throw new Error(`the damaged text was written over though no copy was kept: ${JSON.stringify(keys[KEY])}`);
  const copies = Object.keys(keys).filter((k) => k !== KEY);
  if (copies.length > 0) throw new Error(`a copy was reported that could not be written: ${copies.join(", ")}`);
  const errors = await errorLines(screen.page);
  // Said once; the store's own line for the failed saves (which shows the save notice) follows.
  const told = errors.filter((l) => l.includes("no copy of it can be kept"));
  if (told.length !== 1 || errors.some((l) => l.includes("kept as"))) throw new Error(`one line saying no copy was kept expected: ${errors.join(" | ")}`);
}
