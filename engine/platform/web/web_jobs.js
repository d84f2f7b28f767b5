// The page's side of the solver's Web Worker (engine/platform/web/web_jobs.cpp calls it; the
// worker is app/web/solver_worker.cpp): jobs go to the worker as a kind and a text, answers come
// back as transferred ArrayBuffers and wait here until the game has read them. The worker is
// started after the first whole picture, so its bytes never hold the picture up. A worker that
// cannot start or fails leaves every job failed, and the game makes its searches itself.
// Bundled ahead of the program.
globalThis.ppJobs = (function () {
  "use strict";
  var RUNNING = 0, DONE = 1, FAILED = 2, STOPPED = 3;
  var jobs = new Map();  // id -> {state, bytes: Uint8Array once done}
  var nextId = 1;
  var worker = null;
  var broken = false;
  var waiting = [];  // messages for a worker not started yet
  // The last answers' figures: the worker's own time, from the job's start the times its answer
  // came and its last part was read, and the first and last frame (ppPage.frames) reading it.
  var timings = [];

  // The one line of a worker that would not start or stopped, in the game's log.
  function tell(why) {
    var page = globalThis.ppPage;
    var line = "[Page] the solver's worker stopped (" + why + "); the game makes its searches itself";
    if (page && page.keep) page.keep(0, line);
    if (page && page.verbose) console.log(line);
  }

  function failAll(why) {
    if (broken) return;
    broken = true;
    tell(typeof why === "string" ? why : "it could not run");
    waiting = [];
    jobs.forEach(function (job) { if (job.state === RUNNING) job.state = STOPPED; });
    if (worker) {
      try { worker.terminate(); } catch (_) { /* gone already */ }
      worker = null;
    }
  }

  function send(message) {
    if (worker) worker.postMessage(message);
    else waiting.push(message);
  }

  function start() {
    if (worker || broken) return;
    if (typeof Worker !== "function") {
      failAll("this browser has no workers");
      return;
    }
    try {
      worker = new Worker("solver_worker.js");
    } catch (e) {
      failAll(String(e));
      return;
    }
    worker.onmessage = function (e) {
      var m = e.data || {};
      if (m.broken) {
        failAll("its program failed");
        return;
      }
      var job = jobs.get(m.id);
      if (!job || job.state !== RUNNING) return;  // dropped: a level left
      if (m.tables instanceof ArrayBuffer) {
        job.bytes = new Uint8Array(m.tables);
        job.state = DONE;
        job.timing = { kind: job.kind, bytes: m.tables.byteLength, workMs: m.ms,
          answerMs: performance.now() - job.posted, readMs: null, firstFrame: null, lastFrame: null };
        timings.push(job.timing);
        if (timings.length > 20) timings.shift();
      } else {
        job.state = FAILED;
      }
    };
    // A script or program that would not load, or a worker that broke: the game goes on alone.
    worker.onerror = function (e) {
      if (e && e.preventDefault) e.preventDefault();
      failAll((e && e.message) || "it would not load");
    };
    worker.onmessageerror = function () { failAll("an answer could not be read"); };
    var queued = waiting;
    waiting = [];
    queued.forEach(function (m) { worker.postMessage(m); });
  }

  (function afterFirstPicture() {
    var page = globalThis.ppPage;
    if (!page || page.firstFrameMs !== null) setTimeout(start, 0);
    else window.addEventListener("pp-first-picture", function () { setTimeout(start, 0); }, { once: true });
  })();

  return {
    // The job's id, or 0 when there is no worker to take it.
    post: function (kind, input) {
      if (broken) return 0;
      var id = nextId++;
      jobs.set(id, { state: RUNNING, bytes: null, kind: kind, posted: performance.now() });
      send({ id: id, kind: kind, input: input });
      return id;
    },
    state: function (id) {
      var job = jobs.get(id);
      return job ? job.state : FAILED;
    },
    size: function (id) {
      var job = jobs.get(id);
      return job && job.bytes ? job.bytes.length : 0;
    },
    // Copies bytes [offset, offset + length) of the answer to the program's memory at address.
    read: function (id, offset, address, length, heap) {
      var job = jobs.get(id);
      if (!job || !job.bytes || offset + length > job.bytes.length) return false;
      heap.set(job.bytes.subarray(offset, offset + length), address);
      // The frames that read it, as the page counts them (this one ends as frame + 1).
      var page = globalThis.ppPage;
      var t = job.timing;
      t.lastFrame = page ? page.frames + 1 : 0;
      if (t.firstFrame === null) t.firstFrame = t.lastFrame;
      t.readMs = performance.now() - job.posted;
      return true;
    },
    drop: function (id) {
      var job = jobs.get(id);
      if (!job) return;
      jobs.delete(id);
      if (job.state === RUNNING) send({ cancel: id });
    },
    // Whether jobs can go out (false once the worker failed, or where there are no workers).
    get available() { return !broken; },
    // For the browser test: whether the worker is up, and its answers' figures.
    get working() { return !!worker && !broken; },
    timings: timings,
  };
})();
