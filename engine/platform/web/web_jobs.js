// The page's side of the solver's Web Worker (engine/platform/web/web_jobs.cpp calls it; the
// worker is app/web/solver_worker.cpp): jobs go to the worker as a kind and a text, answers come
// back as transferred ArrayBuffers and wait here until the game has read them. The worker is
// started after the first whole picture, so its bytes never hold the picture up. A worker that
// grew large for a job (its memory never shrinks) is let go once it has nothing left to do, and
// the next job starts a fresh one. A worker that cannot start or fails leaves every job
// stopped, and the game makes its searches itself.
// Bundled ahead of the program.
globalThis.ppJobs = (function () {
  "use strict";
  var RUNNING = 0, DONE = 1, FAILED = 2, STOPPED = 3;
  var jobs = new Map();  // id -> {state, bytes: Uint8Array once done}
  var nextId = 1;
  var worker = null;
  var broken = false;
  var waiting = [];  // messages for a worker not started yet
  var pictured = false;  // the first whole picture is drawn: a worker may start
  var restarts = 0;      // workers let go for their size
  // A worker past this much memory is let go when idle: a fresh one starts small.
  var KEEP_BYTES = 48 * 1024 * 1024;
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
    if (worker) {
      worker.postMessage(message);
      return;
    }
    waiting.push(message);
    if (pictured) start();
  }

  function letGoWhenIdle(memory) {
    if (!worker || !(memory > KEEP_BYTES)) return;
    var busy = false;
    jobs.forEach(function (job) { if (job.state === RUNNING) busy = true; });
    if (busy) return;
    worker.terminate();
    worker = null;
    restarts++;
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
      if (!job || job.state !== RUNNING) {  // dropped: a level left
        letGoWhenIdle(m.memory);
        return;
      }
      if (m.tables instanceof ArrayBuffer) {
        job.bytes = new Uint8Array(m.tables);
        job.state = DONE;
        job.timing = { kind: job.kind, bytes: m.tables.byteLength, workMs: m.ms, memory: m.memory,
          answerMs: performance.now() - job.posted, readMs: null, firstFrame: null, lastFrame: null };
        timings.push(job.timing);
        if (timings.length > 20) timings.shift();
      } else {
        job.state = FAILED;
      }
      letGoWhenIdle(m.memory);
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
    function begin() {
      pictured = true;
      start();
    }
    if (!page || page.firstFrameMs !== null) setTimeout(begin, 0);
    else window.addEventListener("pp-first-picture", function () { setTimeout(begin, 0); }, { once: true });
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
      if (job.state !== RUNNING) return;
      if (worker) worker.postMessage({ cancel: id });
      else waiting = waiting.filter(function (m) { return m.id !== id; });
    },
    // Whether jobs can go out (false once the worker failed, or where there are no workers).
    get available() { return !broken; },
    // For the browser test: whether the worker is up, how many were let go, and the answers'
    // figures.
    get working() { return !!worker && !broken; },
    get restarts() { return restarts; },
    timings: timings,
  };
})();
