// Help from here in the browser: with both switches on, the distances of the largest shipped
// ball component (World 4, level 108 on screen) and of the slowest block level (Advanced 12)
// are made by the solver's Web Worker and taken in by slices of the frames while the page runs
// four times slower; the frames' processor time meanwhile and the time from the map's start to
// the "to go" answer are the figures, beside the worker's own time (Chromium slows only the
// page's thread, not a worker's). The block level opens with the help off too, for the frames
// its opening costs without any help. Last, a worker that cannot start: one line, and the
// answer still comes, worked out in the page's frames.
const KEY = "puzzlepair/prefs";
const THROTTLE = 4;
const BLOCK_RUNS = 3;
const BLOCK_PACK = "Advanced";
const BLOCK_LEVEL = 12;  // of its pack: 132 on screen, after the 120 of the packs before
const BLOCK_SHOWN = "132";
// Worked out in the page's own frames, the largest ball component takes minutes at this speed.
const WAIT_MS = 300000;

// Before the page's scripts, once: both games' help switches on (or off), the ball game at its
// largest level with that world and level open, the block game's slowest level open.
function seed(context, on = 1) {
  const entries = {
    hints_from_here: ["i", on], moves_to_go: ["i", on],
    HintsFromHere_MoveBlock: ["i", on], MovesToGo_MoveBlock: ["i", on],
    PackListItemAdvanced2: ["i", 1], Mode_2: ["i", BLOCK_LEVEL],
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
      const counts = [];  // each one's number (ppPage.frames)
      const times = globalThis.ppPage.frameTimes;
      let last = times.length > 0 ? times[times.length - 1] : undefined;
      const until = performance.now() + waitMs;
      const step = () => {
        const now = performance.now();
        const text = label();
        if (t0 === null && text === "to go: -") t0 = now;
        const newest = times.length > 0 ? times[times.length - 1] : undefined;
        if (t0 !== null && newest !== undefined && newest !== last) {
          frames.push(newest);
          counts.push(globalThis.ppPage.frames);
        }
        last = newest;
        if (text && text !== "to go: -") {
          done({ ms: t0 === null ? 0 : now - t0, frames, counts, text });
          return;
        }
        if (now > until) fail(new Error(`no answer on the label after ${waitMs / 1000} s (${text}; ${frames.length} frames)`));
        else requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }), WAIT_MS);
    await screen.tap(tapTarget);
    const answer = await watching;
    // The help's lines in the game's log, and the worker's figures for this answer.
    Object.assign(answer, await screen.page.evaluate(() => ({
      lines: globalThis.ppPage.log.map((l) => l.text).filter((t) => /^\[(Help|Page)\]/.test(t)),
      worker: globalThis.ppJobs.timings[globalThis.ppJobs.timings.length - 1] || null,
    })));
    return answer;
  } finally {
    await screen.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  }
}

export async function helpFromHere(context, screen, base, shot, figures) {
  await seed(context);
  await screen.open(base);
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");

  await screen.tapText("Ball Track");
  // The home's play button leads on to the level list of the world it names.
  await screen.tapText(/^Pack 5/);
  const level = await screen.waitForArt("ball/level_current");
  await shot("19-ball-levels");
  const ball = await untilAnswered(screen, level);
  if (ball.lines.length > 0 || !ball.worker) throw new Error(`the ball level's map was not the worker's: ${ball.lines.join("; ")}`);
  // The worker grown large for it is let go, and a fresh one takes the next job.
  const next = await screen.page.evaluate(() => new Promise((done) => {
    const restarts = globalThis.ppJobs.restarts;
    const id = globalThis.ppJobs.post("ball", "100\nSr Nlr Nld / . N Nud / . N Gu");
    const until = performance.now() + 20000;
    const step = () => {
      const state = globalThis.ppJobs.state(id);
      if (state !== 0 || performance.now() > until) done({ restarts, state, timing: globalThis.ppJobs.timings.at(-1) });
      else setTimeout(step, 20);
    };
    step();
  }));
  if (next.restarts < 1 || next.state !== 1)
    throw new Error(`the worker was not let go after the largest component (${next.restarts} let go) or a fresh one did not answer (state ${next.state})`);
  ball.worker.after = next.timing.memory;
  figures.help("ball", ball.ms, ball.frames, ball.worker, ball.counts);
  await shot("19-ball-moves-to-go");

  if (!/^Level 108$/.test((await screen.texts()).find((t) => /^Level /.test(t)) || ""))
    throw new Error("the ball level played is not level 108");
  // The slowest block level, from the game selection, on a fresh page each time: its answer is
  // short, so it is timed three times and the median is its figure.
  for (let run = 0; run < BLOCK_RUNS; run++) {
    const block = await blockLevel(screen, base, untilAnswered);
    if (block.lines.length > 0 || !block.worker) throw new Error(`the block level's map was not the worker's: ${block.lines.join("; ")}`);
    figures.help("block", block.ms, block.frames, block.worker, block.counts);
  }
  await shot("20-block-moves-to-go");
}

// Taps through to the block level and measures it: `measure(screen, tile)` from the tap on.
async function blockLevel(screen, base, measure) {
  await screen.open(base);
  await screen.tapText("Block Escape");
  await screen.tapText("Play");
  await screen.tapText(BLOCK_PACK);
  return measure(screen, await screen.waitForText(BLOCK_SHOWN));
}

// The block level's opening with both switches off, on a fresh context: the frames from the tap
// for as long as the help's runs took, at the same speed.
export async function blockLevelWithoutHelp(context, screen, base, figures) {
  await seed(context, 0);
  await screen.open(base);
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  for (let run = 0; run < BLOCK_RUNS; run++) {
    const frames = await blockLevel(screen, base, async (s, tile) => {
      await s.cdp.send("Emulation.setCPUThrottlingRate", { rate: THROTTLE });
      try {
        const from = await s.page.evaluate(() => globalThis.ppPage.frameTimes.length);
        await s.tap(tile);
        await s.page.waitForTimeout(figures.helpMs("block"));
        return s.page.evaluate((n) => globalThis.ppPage.frameTimes.slice(n), from);
      } finally {
        await s.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
      }
    });
    figures.withoutHelp("block", frames);
  }
}

// A worker whose program never arrives: the page says so in one line, and the block level's
// answer comes all the same, made in the page's frames.
export async function helpWithoutTheWorker(context, screen, base, figures) {
  await seed(context);
  await context.route("**/solver_worker.wasm", (route) => route.abort());
  await screen.open(base);
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  await screen.page.waitForFunction(() => !globalThis.ppJobs.available, null, { timeout: 30000 });
  const block = await blockLevel(screen, base, untilAnswered);
  const said = block.lines.filter((t) => /worker/.test(t));
  if (said.length !== 1 || block.lines.length !== 1)
    throw new Error(`expected one line of the stopped worker, got: ${block.lines.join("; ") || "none"}`);
  if (!/^to go: \d+$/.test(block.text)) throw new Error(`no answer without the worker: ${block.text}`);
  figures.withoutWorker("block", block.ms);
}
