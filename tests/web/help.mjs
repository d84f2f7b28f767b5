// Help from here in the browser: with both switches on, the distances of the largest shipped
// ball component (World 4, level 108 on screen) and of a block level are worked out in slices
// of the frames while the CPU runs four times slower; the frames' processor time while they run
// and the time from the map's start to the "to go" answer are the figures.
const KEY = "puzzlepair/prefs";
const THROTTLE = 4;
const BLOCK_RUNS = 3;
// The largest ball component takes minutes at this speed in slices of at most 2 ms a frame.
const WAIT_MS = 30000;

// Before the page's scripts, once: both games' help switches on, the ball game at its largest
// level with that world and level open.
function seed(context) {
  const entries = {
    hints_from_here: ["i", 1], moves_to_go: ["i", 1],
    HintsFromHere_MoveBlock: ["i", 1], MovesToGo_MoveBlock: ["i", 1],
    currentMode: ["s", "NoStar"], currentWorld: ["i", 4], currentLevel: ["i", 107],
    unlock_world_NoStar_4: ["i", 1], unlocked_level_NoStar_4: ["i", 107],
    unlock_world_Star_4: ["i", 1], unlocked_level_Star_4: ["i", 107],
    continue_play_mode: ["s", "NoStar"], continue_play_world: ["i", 4], continue_play_level: ["i", 107],
  };
  return context.addInitScript(({ key, text }) => {
    if (sessionStorage.getItem("pp-help-seeded")) return;
    sessionStorage.setItem("pp-help-seeded", "1");
    localStorage.setItem(key, text);
  }, { key: KEY, text: JSON.stringify({ v: 1, entries }) });
}

// At THROTTLE, from the tap: the milliseconds from the label's first "to go: -" (the level
// placed, its map started) to its answer ("to go: N" or "solved"), and the processor time of each
// frame in between; watched from the page's own frames.
async function untilAnswered(screen, tapTarget) {
  await screen.cdp.send("Emulation.setCPUThrottlingRate", { rate: THROTTLE });
  try {
    const watching = screen.page.evaluate((waitMs) => new Promise((done, fail) => {
      const label = () => {
        const t = (globalThis.ppCanvas.picture || []).find((e) => e.kind === "text" && /^to go: |^solved$/.test(e.name));
        return t ? t.name : null;
      };
      let t0 = null;
      const frames = [];  // the page keeps its last 600 frames only: each is taken as it comes
      const times = globalThis.ppPage.frameTimes;
      let last = times.length > 0 ? times[times.length - 1] : undefined;
      const until = performance.now() + waitMs;
      const step = () => {
        const now = performance.now();
        const text = label();
        if (t0 === null && text === "to go: -") t0 = now;
        const newest = times.length > 0 ? times[times.length - 1] : undefined;
        if (t0 !== null && newest !== undefined && newest !== last) frames.push(newest);
        last = newest;
        if (text && text !== "to go: -") {
          done({ ms: t0 === null ? 0 : now - t0, frames, text });
          return;
        }
        if (now > until) fail(new Error(`no answer on the label after ${waitMs / 1000} s (${text}; ${frames.length} frames) ` + JSON.stringify(globalThis.ppPage.log.slice(-8)) + globalThis.ppJobs.working));
        else requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }), WAIT_MS);
    await screen.tap(tapTarget);
    const answer = await watching;
    // The help's own lines: one when the worker could not make the map.
    answer.lines = await screen.page.evaluate(() => globalThis.ppPage.log.filter((l) => /^\[Help\]/.test(l.text)).map((l) => l.text));
    answer.worker = await screen.page.evaluate(() => globalThis.ppJobs.working);
    return answer;
  } finally {
    await screen.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  }
}

export async function helpFromHere(context, screen, base, shot, figures) {
  await seed(context);
  await screen.page.goto(base);
  await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null,
    { timeout: 30000 });
  await screen.record();
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");

  await screen.tapText("Ball Track");
  // The home's play button leads on to the level list of the world it names.
  await screen.tapText(/^Pack 5/);
  const level = await screen.waitForArt("ball/level_current");
  await shot("19-ball-levels");
  const ball = await untilAnswered(screen, level);
  console.log("DBG", JSON.stringify({ lines: ball.lines, worker: ball.worker, ms: ball.ms }));
  figures.help("ball", ball.ms, ball.frames);
  await shot("19-ball-moves-to-go");

  if (!/^Level 108$/.test((await screen.texts()).find((t) => /^Level /.test(t)) || ""))
    throw new Error("the ball level played is not level 108");
  // The first block level, from the game selection, on a fresh page each time: its answer is
  // short, so it is timed three times and the median is its figure.
  for (let run = 0; run < BLOCK_RUNS; run++) {
    await screen.page.goto(base);
    await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null,
      { timeout: 30000 });
    await screen.record();
    await screen.tapText("Block Escape");
    await screen.tapText("Play");
    await screen.tapText("Beginner");
    const tile = await screen.waitForText("1");
    const block = await untilAnswered(screen, tile);
    console.log("DBG", JSON.stringify({ lines: block.lines, worker: block.worker, ms: block.ms }));
    figures.help("block", block.ms, block.frames);
  }
  await shot("20-block-moves-to-go");
}
