// Opening a block level in the browser at four times slower processing: the processor time of
// each frame from the tap on the level's tile until its board has settled, on a fresh page each
// run, with both help switches on (the board's distance map starts in those frames too).
const KEY = "puzzlepair/prefs";
const THROTTLE = 4;
const RUNS = 3;
// From the tap: the screen's slide, the board's placing and its pieces' arrival all fall in
// these frames (a second at 60 a second).
const FRAMES = 60;

function seed(context) {
  const entries = {
    HintsFromHere_MoveBlock: ["i", 1], MovesToGo_MoveBlock: ["i", 1],
  };
  return context.addInitScript(({ key, text }) => {
    if (sessionStorage.getItem("pp-open-seeded")) return;
    sessionStorage.setItem("pp-open-seeded", "1");
    localStorage.setItem(key, text);
  }, { key: KEY, text: JSON.stringify({ v: 1, entries }) });
}

// The page's own record of the next `count` frames after the tap, taken as they come.
async function framesAfterTap(screen, target, count) {
  await screen.cdp.send("Emulation.setCPUThrottlingRate", { rate: THROTTLE });
  try {
    const watching = screen.page.evaluate((n) => new Promise((done, fail) => {
      const times = globalThis.ppPage.frameTimes;
      const frames = [];
      let last = times.length > 0 ? times[times.length - 1] : undefined;
      let seenLength = times.length;
      const until = performance.now() + 60000;
      const step = () => {
        // The record is capped at 600 entries: a shift keeps its length, a push grows it.
        if (times.length !== seenLength || times[times.length - 1] !== last) frames.push(times[times.length - 1]);
        seenLength = times.length;
        last = times[times.length - 1];
        if (frames.length >= n) done(frames);
        else if (performance.now() > until) fail(new Error(`only ${frames.length} frames in a minute`));
        else requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }), count);
    await screen.tap(target);
    return await watching;
  } finally {
    await screen.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  }
}

export async function blockLevelOpening(context, screen, base, figures) {
  await seed(context);
  for (let run = 0; run < RUNS; run++) {
    await screen.open(base);
    if (run === 0) {
      await screen.tapText("Accept");
      await screen.waitTextGone("Accept");
    }
    await screen.tapText("Block Escape");
    await screen.tapText("Play");
    await screen.tapText("Beginner");
    const tile = await screen.waitForText("1");
    // The level list's pictures have time to be made, as when a player reads the list.
    await screen.frame(30);
    figures.opening(await framesAfterTap(screen, tile, FRAMES));
    await screen.waitForText(/^to go: /);
  }
}
