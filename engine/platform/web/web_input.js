// The input and screen side of the browser backend (engine/platform/web/web_input.cpp reads it):
// pointer, key and back-button events queued as text lines between frames (the line forms are in
// engine/platform/page_input.h), the canvas kept at the device's pixels, the safe area measured.
// Bundled ahead of the program, so it listens before the first frame.
globalThis.ppInput = (function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var insets = getComputedStyle(document.getElementById("safe"));  // live: padding = env() insets
  var queue = [];
  var fingers = new Map();  // pointerId -> finger number; 0 is the mouse, touches and pens from 1
  var where = new Map();    // pointerId -> its last "x y", where a cancelled press ends
  var shape = null;         // what the engine was last told of the screen
  var guarded = false;      // the page's own history entry is the current one
  var GAME_KEYS = ["Escape", "Esc", "Enter", "Backspace", "ArrowLeft", "ArrowRight", "ArrowUp",
    "ArrowDown", "Left", "Right", "Up", "Down", "Spacebar", " ", "Tab"];

  function px(v) { return (Math.round(v * 100) / 100).toString(); }

  function position(e) {
    var ratio = window.devicePixelRatio || 1;
    var r = canvas.getBoundingClientRect();
    return px((e.clientX - r.left) * ratio) + " " + px((e.clientY - r.top) * ratio);
  }

  // A move right after a move of the same finger replaces it: the frame needs the latest only.
  function pointer(kind, finger, at) {
    var line = kind + " " + finger + " " + at;
    var last = queue.length - 1;
    if (kind === "M" && last >= 0 && queue[last].lastIndexOf("M " + finger + " ", 0) === 0) queue[last] = line;
    else queue.push(line);
  }

  function freeFinger() {
    var used = new Set(fingers.values());
    var n = 1;
    while (used.has(n)) n++;
    return n;
  }

  function press(e, finger) {
    fingers.set(e.pointerId, finger);
    var at = position(e);
    where.set(e.pointerId, at);
    pointer("D", finger, at);
    // Moves and the release keep coming here when the drag leaves the canvas.
    try { canvas.setPointerCapture(e.pointerId); } catch (_) { /* the pointer is gone already */ }
  }

  function release(id, at) {
    var finger = fingers.get(id);
    if (finger === undefined) return;
    fingers.delete(id);
    where.delete(id);
    pointer("U", finger, at);
  }

  // Every press still held ends where it was last seen (the page lost the pointer).
  function releaseAll() {
    Array.from(fingers.keys()).forEach(function (id) { release(id, where.get(id)); });
  }

  // The mouse is one pointer whose primary button is the press; the secondary one is a flag.
  function mouse(e) {
    if (e.button === 2 && (e.buttons & 2)) queue.push("S");
    var held = (e.buttons & 1) !== 0 && e.type !== "pointerup" && e.type !== "pointercancel";
    var down = fingers.has(e.pointerId);
    if (held && !down) press(e, 0);
    else if (!held && down) release(e.pointerId, position(e));
    else {
      var at = position(e);
      if (down) where.set(e.pointerId, at);
      pointer("M", 0, at);
    }
  }

  function onPointer(e) {
    if (e.type === "pointerdown") e.preventDefault();  // no text selection, no focus change
    if (e.pointerType === "mouse") return mouse(e);
    if (e.type === "pointerdown") {
      if (!fingers.has(e.pointerId)) press(e, freeFinger());
      return;
    }
    if (!fingers.has(e.pointerId)) return;  // a pen hovering, or a touch we never saw begin
    if (e.type === "pointermove") {
      var at = position(e);
      where.set(e.pointerId, at);
      pointer("M", fingers.get(e.pointerId), at);
    } else if (e.type === "pointercancel") {
      release(e.pointerId, where.get(e.pointerId));  // the browser took it: it ends where it was
    } else {
      release(e.pointerId, position(e));
    }
  }
  ["pointerdown", "pointermove", "pointerup", "pointercancel"].forEach(function (type) {
    canvas.addEventListener(type, onPointer);
  });
  canvas.addEventListener("lostpointercapture", function (e) {
    if (fingers.has(e.pointerId)) release(e.pointerId, where.get(e.pointerId));
  });
  window.addEventListener("blur", releaseAll);
  document.addEventListener("visibilitychange", function () { if (document.hidden) releaseAll(); });

  // The game owns every gesture on its page: no scroll, zoom, selection or long-press menu.
  function refuse(e) { e.preventDefault(); }
  document.addEventListener("contextmenu", refuse);
  document.addEventListener("selectstart", refuse);
  document.addEventListener("dblclick", refuse);
  document.addEventListener("gesturestart", refuse);  // pinch zoom where touch-action is not heard
  document.addEventListener("touchmove", refuse, { passive: false });

  // The browser's back gesture or button is the game's back key: the page keeps an entry of its
  // own on top of the history; going back from it is caught, told as Escape, and it is put back.
  // Browsers skip entries a page adds before the player has touched it, so it is added on a
  // gesture.
  function guard() {
    if (guarded) return;
    guarded = true;
    try { history.pushState({ ppGuard: true }, ""); } catch (_) { guarded = false; }
  }
  guarded = !!(history.state && history.state.ppGuard);  // a reload keeps the entry it was on
  window.addEventListener("popstate", function () {
    guarded = !!(history.state && history.state.ppGuard);
    if (guarded) return;  // forward onto the entry again
    queue.push("K Escape");
    if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive) guard();
  });
  ["pointerup", "keydown"].forEach(function (type) { window.addEventListener(type, guard, true); });

  // An installed app runs in a window of its own, which it may close.
  function installed() {
    return (window.matchMedia && (window.matchMedia("(display-mode: standalone)").matches ||
      window.matchMedia("(display-mode: fullscreen)").matches ||
      window.matchMedia("(display-mode: minimal-ui)").matches)) || navigator.standalone === true;
  }
  // Entries before the page's own (its guard entry not counted).
  function before() { return history.length - 1 - (guarded ? 1 : 0); }

  // Pasted text is typed text on one line (a code copied with its line break).
  function typeLine(text) {
    var line = typeof text === "string" ? text.replace(/[\r\n]+/g, "") : "";
    if (line !== "") queue.push("T " + line);
  }
  window.addEventListener("paste", function (e) {
    if (!e.clipboardData) return;
    typeLine(e.clipboardData.getData("text/plain"));
    e.preventDefault();
  });

  window.addEventListener("keydown", function (e) {
    if (e.ctrlKey || e.metaKey || e.altKey || e.isComposing) return;  // the browser's shortcuts
    var key = e.key;
    if (typeof key !== "string" || key === "" || key === "Unidentified" || /[\r\n]/.test(key)) return;
    if (key === "Tab" && e.shiftKey) key = "BackTab";  // focus moves back; the page has no other
    queue.push((e.repeat ? "k " : "K ") + key);
    var chars = Array.from(key);
    var typed = chars.length === 1 && key.codePointAt(0) >= 0x20 && key.codePointAt(0) !== 0x7f;
    if (typed) queue.push("T " + key);
    // Keys the game reads must not scroll the page or search it.
    if (typed || GAME_KEYS.indexOf(key) >= 0 || key === "BackTab") e.preventDefault();
  });

  // The wheel scrolls the game's lists, not the page: notches, whatever unit the browser counts in.
  canvas.addEventListener("wheel", function (e) {
    e.preventDefault();
    var perNotch = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 / 3 : 100;
    var lines = -e.deltaY / perNotch;
    if (lines !== 0 && isFinite(lines)) queue.push("W " + position(e) + " " + px(lines));
  }, { passive: false });

  // The canvas's backing store is sized here alone, once a frame: device pixels of its box.
  function measure() {
    var ratio = window.devicePixelRatio || 1;
    var r = canvas.getBoundingClientRect();
    var w = Math.max(1, Math.round(r.width * ratio));
    var h = Math.max(1, Math.round(r.height * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    var o = window.screen && window.screen.orientation;
    return {
      width: w, height: h, ratio: ratio,
      top: parseFloat(insets.paddingTop) || 0, right: parseFloat(insets.paddingRight) || 0,
      bottom: parseFloat(insets.paddingBottom) || 0, left: parseFloat(insets.paddingLeft) || 0,
      // A half turn keeps the size but moves the notch: the angle tells it apart.
      angle: o ? o.angle : (typeof window.orientation === "number" ? window.orientation : 0),
    };
  }

  function same(a, b) {
    return a.width === b.width && a.height === b.height && a.ratio === b.ratio && a.top === b.top &&
      a.right === b.right && a.bottom === b.bottom && a.left === b.left && a.angle === b.angle;
  }

  function fit() {
    var now = measure();
    if (shape && !same(shape, now)) queue.push("R");
    shape = now;
  }
  fit();
  // Measuring reads the page's layout, so it waits for a sign that something changed: the
  // window resized (a new pixel ratio resizes it too) or turned, or the canvas's box or the
  // safe area's resized.
  var stale = false;
  function changed() { stale = true; }
  window.addEventListener("resize", changed);
  window.addEventListener("orientationchange", changed);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", changed);
  if (typeof ResizeObserver === "function") {
    var watcher = new ResizeObserver(changed);
    watcher.observe(canvas);
    watcher.observe(document.getElementById("safe"), { box: "border-box" });
  }
  // A new pixel ratio alone (the window moved to another screen) is a media change.
  function watchRatio() {
    if (!window.matchMedia) return;
    var q = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    if (q.addEventListener) q.addEventListener("change", function () { changed(); watchRatio(); }, { once: true });
  }
  watchRatio();
  function refit() {
    if (!stale) return;
    stale = false;
    fit();
  }

  return {
    // Everything queued since the last call, one event a line; null when nothing happened.
    take: function () {
      refit();
      if (queue.length === 0) return null;
      var text = queue.join("\n");
      queue.length = 0;
      return text;
    },
    // The clipboard's text as typed text, when the browser lets the page read it.
    paste: function () {
      if (!navigator.clipboard || !navigator.clipboard.readText) return;
      navigator.clipboard.readText().then(function (text) { typeLine(text); }, function () {});
    },
    // The screen as last measured: canvas in device pixels, insets in CSS pixels.
    screen: function () { return shape; },
    // Whether leaving can do anything: an installed app's window, or a page to go back to.
    canLeave: function () { return installed() || before() > 0; },
    leave: function () {
      if (installed()) {
        window.close();
        return;
      }
      if (before() > 0) history.go(guarded ? -2 : -1);
    },
  };
})();
