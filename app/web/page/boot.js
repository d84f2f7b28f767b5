// Starts the browser version: checks the browser can run it (or says what it lacks), shows the
// loading screen with the bytes come so far, loads the shipped fonts and the program's module,
// then the program (its settings built in; the level files come after the first picture,
// late_files.js) (whose input side, engine/platform/web/web_input.js, keeps the canvas at the
// device's pixels). Records when the first whole picture was drawn, for the load figures, and
// takes the loading screen away then.
(function () {
  "use strict";
  var loading = document.getElementById("loading");
  var fill = document.getElementById("loading-fill");
  var status = document.getElementById("loading-text");

  // What the page measures of itself: when the first whole picture came, the time each frame
  // took in the program (the last 600, and how many so far) and how far the downloads have come.
  globalThis.ppPage = {
    firstFrameMs: null,
    frameTimes: [],
    frames: 0,
    load: { bytes: 0, total: 0, problem: null },
    updateReady: false,
    // The clipboard the share buttons write to; a refusal waits here until the game asks.
    copied: null,
    copyRefused: false,
    copyText: function (text) {
      var page = this;
      if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
      navigator.clipboard.writeText(text).then(
        function () { page.copied = text; },
        function () { page.copyRefused = true; });
      return true;
    },
    // Whether the browser keeps the store when short of room: asked once progress is won.
    storageKept: null,
    keepStorage: function () {
      var page = this;
      if (page.storageKept !== null) return;
      if (!navigator.storage || !navigator.storage.persist) {
        page.storageKept = "not kept";
        return;
      }
      page.storageKept = "asking";
      navigator.storage.persist().then(
        function (granted) { page.storageKept = granted ? "kept" : "not kept"; },
        function () { page.storageKept = "not kept"; });
    },
    // The game's log lines, the last 2000 ({level: 0 info, 1 warning, 2 error, text}).
    log: [],
    verbose: /[?&]log(=|&|$)/.test(location.search),
    keep: function (level, text) {
      this.log.push({ level: level, text: text });
      if (this.log.length > 2000) this.log.shift();
    },
    firstFrame: function () {
      this.firstFrameMs = performance.now();
      performance.mark("pp-first-frame");
      if (loading) loading.hidden = true;
      window.dispatchEvent(new Event("pp-first-picture"));
      keepForOffline();
      wholeFaces();
    },
    frameTime: function (ms) {
      this.frames++;
      this.frameTimes.push(ms);
      if (this.frameTimes.length > 600) this.frameTimes.shift();
    },
  };

  // A store the browser already keeps (asked on an earlier visit) reads as kept from the start.
  if (navigator.storage && navigator.storage.persisted) {
    navigator.storage.persisted().then(function (kept) {
      if (kept && globalThis.ppPage.storageKept === null) globalThis.ppPage.storageKept = "kept";
    }, function () {});
  }

  function say(text) { if (status) status.textContent = text; }

  // The first screen's art (index.html preloads it) read into images now, while the program
  // loads; the canvas (engine/platform/web/web_canvas.js) takes them over by name.
  globalThis.ppPage.art = new Map();
  document.querySelectorAll('link[rel="preload"][as="image"]').forEach(function (link) {
    var m = /^art\/(.+)\.svg$/.exec(link.getAttribute("href"));
    if (!m) return;
    var early = { img: new Image(), state: "loading" };
    early.img.onload = function () { early.state = "ready"; };
    early.img.onerror = function () { early.state = "failed"; };
    early.img.src = link.getAttribute("href");
    globalThis.ppPage.art.set(m[1], early);
  });

  // The loading screen turns into a message the player can act on; the program never starts.
  function stop(text) {
    globalThis.ppPage.load.problem = text;
    if (loading) loading.className = "problem";
    say(text);
  }

  // What the game cannot do without: WebAssembly for the program, a 2D canvas to draw on.
  function lacking() {
    var out = [];
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") out.push("WebAssembly");
    var g = null;
    try { g = document.createElement("canvas").getContext("2d"); } catch (_) { g = null; }
    if (!g) out.push("a 2D canvas");
    return out;
  }

  var missing = lacking();
  if (missing.length > 0) {
    stop("Puzzle Pair cannot run in this browser: it has no " + missing.join(" and no ") +
      ". Please open the game in a current Chrome, Firefox, Safari or Edge.");
    return;
  }

  var MB = 1024 * 1024;
  function shown() {
    var l = globalThis.ppPage.load;
    if (l.total > 0) {
      var share = Math.min(1, l.bytes / l.total);
      if (fill) fill.style.width = (share * 100).toFixed(1) + "%";
      say("Loading… " + Math.round(share * 100) + "%");
    } else {
      say("Loading… " + (l.bytes / MB).toFixed(1) + " MB");
    }
  }

  // A download read as it comes, its bytes counted on the loading screen.
  function download(file) {
    return fetch(file).then(function (response) {
      if (!response.ok) throw new Error(file + ": " + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) {
          globalThis.ppPage.load.bytes += b.byteLength;
          shown();
          return b;
        });
      }
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      function next() {
        return reader.read().then(function (r) {
          if (r.done) {
            var all = new Uint8Array(length);
            var at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(r.value);
          length += r.value.length;
          globalThis.ppPage.load.bytes += r.value.length;
          shown();
          return next();
        });
      }
      return next();
    });
  }

  // The sizes the build wrote: a share of the whole, whatever compression the server adds.
  fetch("sizes.json").then(function (r) { return r.ok ? r.json() : {}; }).then(function (sizes) {
    globalThis.ppPage.load.total = sizes["puzzlepair.wasm"] || 0;
    shown();
  }).catch(function () { /* bytes alone are shown */ });

  // Offline play: the service worker keeps the whole site once the game is up, so its
  // downloads never hold up the first picture. Browsers allow one only on https or this machine.
  // A worker that takes over from one that already served the page brings a new version: the
  // game says so at its next scene change (ppPage.updateReady), and the next start runs it.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    var workers = navigator.serviceWorker;
    var served = !!workers.controller;
    workers.addEventListener("controllerchange", function () {
      if (served) globalThis.ppPage.updateReady = true;
      served = true;
    });
    workers.register("sw.js").then(function (registration) {
      // Looked for now rather than at some later load; offline, there is nothing to find.
      if (served) registration.update().catch(function () {});
    }, function (e) {
      console.warn("[Page] offline play is not available (" + e + ")");
    });
  }

  // The shipped faces; without FontFace (or when they fail) the browser's own sans-serif draws
  // the texts. First the faces with only the characters the game draws (index.html preloads
  // them), then, after the first picture, the whole faces for typed text and anything else:
  // added last, they take over every character, with the same glyphs for the game's own.
  var canFace = typeof FontFace === "function" && !!document.fonts && !!document.fonts.add;
  function faces(suffix) {
    function face(file, weight) {
      var f = new FontFace("PPSans", "url(fonts/" + file + suffix + ")", { weight: weight });
      return f.load().then(function (loaded) { document.fonts.add(loaded); });
    }
    return Promise.all([face("DejaVuSans", "400"), face("DejaVuSans-Bold", "700")]);
  }
  function fonts() {
    if (!canFace) return Promise.resolve();
    return faces(".first.woff2")
      .catch(function (e) { console.warn("[Page] the shipped font did not load (" + e + "); using the browser's"); });
  }
  function wholeFaces() {
    if (!canFace) return;
    faces(".woff2").then(function () {
      if (globalThis.ppCanvas) globalThis.ppCanvas.fontsChanged();
    }, function (e) { console.warn("[Page] the whole font did not load (" + e + ")"); });
  }

  // The program compiles (off the page's thread) as soon as its bytes are here, while the rest
  // still downloads.
  var compiled = download("puzzlepair.wasm").then(function (bytes) {
    return WebAssembly.compile(bytes).then(function (module) { return { module: module }; },
      function (e) { return { problem: e }; });
  });
  Promise.all([compiled, fonts()]).then(function (got) {
    var wasm = got[0];
    say("Starting…");
    // The program takes the module already here instead of fetching it again.
    globalThis.Module = {
      instantiateWasm: function (imports, receive) {
        var made = wasm.module ? WebAssembly.instantiate(wasm.module, imports) : Promise.reject(wasm.problem);
        made.then(function (instance) {
          var module = wasm.module;
          wasm = null;
          receive(instance, module);
        }, function (e) {
          stop("The game could not start (" + e + "). Please reload the page.");
        });
        return {};
      },
    };
    var s = document.createElement("script");
    s.src = "puzzlepair.js";
    s.onerror = function () { stop("The game could not be loaded. Check the connection and reload the page."); };
    document.body.appendChild(s);
  }, function (e) {
    stop("The game could not be loaded (" + e.message + "). Check the connection and reload the page.");
  });
})();
