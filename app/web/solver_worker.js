// The solver worker's message side, ahead of its program (app/web/solver_worker.cpp): jobs are
// queued as they come and run one at a time once the program is up; a job dropped before its
// turn (a level left) is skipped. A program that cannot start or breaks says so once, and the
// page makes its searches itself from then on.
(function () {
  "use strict";
  var queue = [];
  var dropped = new Set();
  var ready = false;
  var scheduled = false;
  var broken = false;
  var working = 0;  // when the job being made began, for the page's figures

  function fail() {
    if (broken) return;
    broken = true;
    postMessage({ broken: true });
  }
  // The page's own log says what happened; the worker keeps quiet.
  Module.print = function () {};
  // The time the job took here goes with its answer (solver_worker.cpp posts it).
  Module.ppWorkMs = function () { return performance.now() - working; };
  Module.printErr = function () {};
  Module.onAbort = fail;
  self.addEventListener("unhandledrejection", fail);
  Module.onRuntimeInitialized = function () {
    ready = true;
    schedule();
  };

  // Each job on a task of its own, so the messages that came meanwhile (drops among them) are
  // seen before the next one starts.
  function schedule() {
    if (!ready || broken || scheduled || queue.length === 0) return;
    scheduled = true;
    setTimeout(runOne, 0);
  }
  function runOne() {
    scheduled = false;
    var m = queue.shift();
    if (dropped.has(m.id)) {
      dropped.delete(m.id);
    } else {
      try {
        working = performance.now();
        Module.ccall("pp_solve", null, ["number", "string", "string"], [m.id, m.kind, m.input]);
      } catch (_) {
        fail();
        return;
      }
    }
    schedule();
  }

  self.onmessage = function (e) {
    var m = e.data || {};
    if (m.cancel) {
      dropped.add(m.cancel);
      return;
    }
    queue.push(m);
    schedule();
  };
})();
