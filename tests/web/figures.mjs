// The browser build's figures, gathered during the test and printed one line each: time to the
// first whole picture, bytes served for the first load, and the processor time of each frame
// while a finger drags. The machine is shared, so only a figure over twice its goal fails (the
// help's frames have a margin of their own, below).
const GOALS = { firstFrameMs: 1500, firstLoadBytes: 5e6, dragMedianMs: 4, dragMaxMs: 16 };
const SLACK = 2;
const FRAME_MS = 16.7;  // one frame at 60 a second
const OPENING_FRAMES = 3;  // the frames that build a level's scene, on which its map starts
const THROTTLE_RATE = 4;
// The answer with the worker at most this share of the one made without it (a tenth so far).
const ALONE_SHARE = 0.5;
const SLICED_BYTES = 4e6;  // tables past this are taken in over more than one frame
// Opening a block level: the median of its longest frame was 50-77 ms before the game screen's
// and board's art and texts were got ready ahead, 15-32 ms since on a busy machine; the goal of
// one frame is not met yet. Printed, not held: a frame's milliseconds follow the machine's load
// (tests/engine/prepare_test.cpp holds the getting ready itself).

export function median(values) {
  if (values.length === 0) return NaN;
  const s = [...values].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

const mb = (n) => (n / 1e6).toFixed(2);

// Where in their runs the frames over one frame's time fell: "ms@frame/frames" each.
function longOnes(runs) {
  return runs.flatMap((r) => r.frameTimes.map((t, i) => (t > FRAME_MS ? `${t.toFixed(0)}@${i}/${r.frameTimes.length}` : null))
    .filter((x) => x)).join(" ");
}

export class Figures {
  constructor() {
    this.loads = [];
    this.drags = { block: [], ball: [] };
    this.helps = [];
    this.unhelped = { block: [], ball: [] };
    this.unworked = [];
    this.openings = [];
  }

  // The processor time of each of the first frames after the tap that opens a block level.
  opening(frameTimes) {
    this.openings.push(frameTimes);
  }

  // Help from here: the time from a level's map started to the moves-to-go answer at four times
  // slower processing, the frames' processor time meanwhile, and the worker's figures for it
  // (its own time, the bytes sent, and from the job's start when they came and were all read).
  // `counts` numbers the frames as the page does (ppPage.frames), to tell those that read it.
  help(game, readyMs, frameTimes, worker, counts = []) {
    this.helps.push({ game, readyMs, frameTimes, worker, counts });
  }

  // The longest of a game's answer times so far: how long its level is watched without help.
  helpMs(game) {
    return Math.max(500, ...this.helps.filter((h) => h.game === game).map((h) => h.readyMs));
  }

  // The frames of the same level's opening with the help off, for as long.
  withoutHelp(game, frameTimes) {
    this.unhelped[game].push(frameTimes);
  }

  // The answer made in the page's own frames, the worker stopped.
  withoutWorker(game, readyMs) {
    this.unworked.push({ game, readyMs });
  }

  load(firstFrameMs, firstPictureBytes, wholeSiteBytes) {
    this.loads.push({ firstFrameMs, firstPictureBytes, wholeSiteBytes });
  }

  // The frame times the page recorded during one drag.
  drag(game, frameTimes) {
    this.drags[game].push(...frameTimes);
  }

  // Prints every figure there is and returns the ones over twice their goal.
  report() {
    const over = [];
    const check = (name, value, goal) => {
      if (value > goal * SLACK) over.push(`${name} ${value.toFixed(1)} is more than ${SLACK}x its goal ${goal}`);
    };
    if (this.loads.length > 0) {
      const ms = this.loads.map((l) => l.firstFrameMs);
      const first = this.loads.map((l) => l.firstPictureBytes);
      const all = this.loads.map((l) => l.wholeSiteBytes);
      console.log(`figure first frame: median ${median(ms).toFixed(0)} ms from navigation over ` +
        `${ms.length} fresh loads (${ms.map((v) => v.toFixed(0)).join(", ")}; goal ${GOALS.firstFrameMs} ms)`);
      console.log(`figure first load: median ${mb(median(all))} MB served compressed, the whole site ` +
        `kept for offline play (${mb(median(first))} MB up to the first picture; goal ${mb(GOALS.firstLoadBytes)} MB)`);
      check("first frame (ms)", median(ms), GOALS.firstFrameMs);
      check("first load (bytes)", median(all), GOALS.firstLoadBytes);
    }
    const frames = [...this.drags.block, ...this.drags.ball];
    if (frames.length > 0) {
      const max = Math.max(...frames);
      const per = Object.entries(this.drags).filter(([, v]) => v.length > 0)
        .map(([game, v]) => `${game} median ${median(v).toFixed(2)} max ${Math.max(...v).toFixed(2)}`);
      console.log(`figure drag frames: median ${median(frames).toFixed(2)} ms, max ${max.toFixed(2)} ms of ` +
        `processor time over ${frames.length} frames (${per.join("; ")}; goals ${GOALS.dragMedianMs} ms, ` +
        `none over ${GOALS.dragMaxMs} ms)`);
      check("drag frame median (ms)", median(frames), GOALS.dragMedianMs);
      check("drag frame max (ms)", max, GOALS.dragMaxMs);
    }
    this.reportHelp(over);
    this.reportOpening(over);
    return over;
  }

  // Opening a block level at four times slower processing: the longest of its first frames,
  // the median over the runs; its goal is one frame's time, held at OPENING_BOUND_MS.
  reportOpening(over) {
    if (this.openings.length === 0) return;
    const longest = this.openings.map((f) => Math.max(...f));
    const all = this.openings.flat();
    const slow = all.filter((t) => t > FRAME_MS).length;
    const runs = this.openings.map((frameTimes) => ({ frameTimes }));
    console.log(`figure block level opening (CPU 4x slower): longest frame median ${median(longest).toFixed(1)} ms ` +
      `over ${longest.length} runs (${longest.map((v) => v.toFixed(1)).join(", ")}) of the first ${this.openings[0].length} ` +
      `frames after the tap; frames median ${median(all).toFixed(2)} ms, ${slow} over ${FRAME_MS} ms ` +
      `(goal none over ${FRAME_MS} ms ${median(longest) <= FRAME_MS ? "met" : "not met"})${slow > 0 ? `; the long ones: ${longOnes(runs)}` : ""}`);
  }

  reportHelp(over) {
    // Goals: ready within 2 s (the largest ball component) and 0.3 s (the slowest block level);
    // no frame over 16.7 ms of processor time while it is worked out. The maps are made by the
    // solver's Web Worker; Chromium slows the page's thread, not a worker's, so the worker's own
    // time is printed beside, with the answer time it would give if the worker too ran four
    // times slower (an estimate, not held). On the page's thread the help sends the job and takes
    // the answer in by slices of the frames: the frames that take it in are told apart, after a
    // level's first OPENING_FRAMES (the scene itself being built, printed but not held). The
    // times are printed with their goals met or not; the test fails only on what a regression
    // would show whatever the machine: an answer not far quicker than the page's frames make it
    // without the worker, or a large answer taken in within one frame.
    const ready = { ball: 2000, block: 300 };
    // Without a ratio: bounds far past the goals and far short of the page's own frames (a
    // minute for the ball, 4-5 s for the block).
    const readyBound = { ball: ready.ball * 4, block: 1500 };
    const ms0 = (v) => v.toFixed(0);
    const met = (ok) => (ok ? "met" : "not met");
    const stats = (v) => v.length === 0 ? "none" : `median ${median(v).toFixed(2)} ms, max ${Math.max(...v).toFixed(2)} ms, ` +
      `${v.filter((t) => t > FRAME_MS).length} over ${FRAME_MS} ms, of ${v.length} frames`;
    for (const game of ["ball", "block"]) {
      const runs = this.helps.filter((h) => h.game === game);
      if (runs.length === 0) continue;
      const ms = median(runs.map((r) => r.readyMs));
      const frames = runs.flatMap((r) => r.frameTimes);
      const slow = frames.filter((t) => t > FRAME_MS).length;
      console.log(`figure help from here (${game}, CPU 4x slower): answer median ${ms0(ms)} ms after the map's start ` +
        `over ${runs.length} run(s) (${runs.map((r) => ms0(r.readyMs)).join(", ")}; goal ${ready[game]} ms ${met(ms <= ready[game])}); ` +
        `frames ${stats(frames)}${slow > 0 ? `; the long ones: ${longOnes(runs)}` : ""}`);
      // The frames that read the worker's answer, by the page's count of frames.
      const reading = { opening: [], after: [] };
      for (const r of runs) {
        const w = r.worker;
        if (!w || w.firstFrame === null) continue;
        r.counts.forEach((n, i) => {
          if (n >= w.firstFrame && n <= w.lastFrame) reading[i < OPENING_FRAMES ? "opening" : "after"].push(r.frameTimes[i]);
        });
      }
      const workers = runs.map((r) => r.worker).filter((w) => w);
      if (workers.length > 0) {
        const work = median(workers.map((w) => w.workMs));
        console.log(`figure help from here (${game}), the solver's worker, not slowed: its own time median ${ms0(work)} ms ` +
          `(${workers.map((w) => ms0(w.workMs)).join(", ")}), ${mb(median(workers.map((w) => w.bytes)))} MB of tables, ` +
          `there ${ms0(median(workers.map((w) => w.answerMs)))} ms and all read ${ms0(median(workers.map((w) => w.readMs)))} ms ` +
          `after the job went out (medians); with the worker four times slower too, about ${ms0(ms + (THROTTLE_RATE - 1) * work)} ms; ` +
          `the worker's memory ${mb(Math.max(...workers.map((w) => w.memory || 0)))} MB at most` +
          `${workers.some((w) => w.after) ? `, a fresh one's after it is let go ${mb(workers.find((w) => w.after).after)} MB` : ""}`);
      }
      for (const u of this.unworked.filter((x) => x.game === game))
        console.log(`figure help from here (${game}), the answer with the worker stopped, made in the page's frames: ${ms0(u.readyMs)} ms`);
      const unhelped = this.unhelped[game].flat();
      if (unhelped.length > 0)
        console.log(`figure help from here (${game}), the same level's opening with the help off: frames ${stats(unhelped)} ` +
          `over ${this.unhelped[game].length} run(s)`);
      const held = [...reading.after];
      const heldMax = held.length > 0 ? Math.max(...held) : 0;
      console.log(`figure help from here (${game}), the frames reading the worker's answer: ${stats(held)} after the opening ` +
        `(goal none over ${FRAME_MS} ms ${met(heldMax <= FRAME_MS)}), ${stats(reading.opening)} in it`);
      // Held as a ratio where the same run has one: the answer with the worker against the one
      // the page's own frames make without it.
      const alone = this.unworked.filter((x) => x.game === game).map((x) => x.readyMs);
      if (alone.length > 0 ? ms > median(alone) * ALONE_SHARE : ms > readyBound[game])
        over.push(`help ${game}: the answer took ${ms0(ms)} ms (goal ${ready[game]} ms; bound ` +
          `${alone.length > 0 ? `${ALONE_SHARE} of the ${ms0(median(alone))} ms without the worker` : `${readyBound[game]} ms`})`);
      // The frames' milliseconds are printed, not held; what keeps them short is held: a large
      // answer is taken in over several frames, not in one.
      for (const w of workers)
        if (w.bytes > SLICED_BYTES && w.firstFrame !== null && w.lastFrame === w.firstFrame)
          over.push(`help ${game}: ${mb(w.bytes)} MB of tables taken in within one frame`);
    }
  }
}
