// Starts the browser version: loads the shipped fonts, then the program (whose input side,
// engine/platform/web/web_input.js, keeps the canvas at the device's pixels). Records when the
// first whole picture was drawn, for the load figures.
(function () {
  "use strict";
  // What the page measures of itself: when the first whole picture came, and the time each
  // frame took in the program (the last 600).
  globalThis.ppPage = {
    firstFrameMs: null,
    frameTimes: [],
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
      keepForOffline();
    },
    frameTime: function (ms) {
      this.frameTimes.push(ms);
      if (this.frameTimes.length > 600) this.frameTimes.shift();
    },
  };

  // Offline play: the service worker keeps the whole site once the game is up, so its
  // downloads never hold up the first picture. Browsers allow one only on https or this machine.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("[Page] offline play is not available (" + e + ")");
    });
  }

  function face(file, weight) {
    var f = new FontFace("PPSans", "url(fonts/" + file + ")", { weight: weight });
    return f.load().then(function (loaded) { document.fonts.add(loaded); });
  }
  var fonts = Promise.all([face("DejaVuSans.ttf", "400"), face("DejaVuSans-Bold.ttf", "700")])
    .catch(function (e) { console.warn("[Page] the shipped font did not load (" + e + "); using the browser's"); });

  fonts.then(function () {
    var s = document.createElement("script");
    s.src = "puzzlepair.js";
    document.body.appendChild(s);
  });
})();
