// The sound side of the browser backend (engine/platform/web/web_audio.cpp calls it): clips
// fetched from audio/<name>.ogg and decoded on first use, voices on Web Audio. Browsers let a
// page make sound only after the player touched it, so the audio context is made on the first
// gesture; until then clips are decoded offline and voices wait (a looping one starts then, a
// short effect that waited too long is dropped). A hidden page is silent.
// Bundled ahead of the program.
globalThis.ppAudio = (function () {
  "use strict";
  var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  var Offline = globalThis.OfflineAudioContext || globalThis.webkitOfflineAudioContext;
  var MAX_VOICES = 48;
  var STALE_MS = 400;  // an effect that could not start this soon after it was asked is dropped
  var ctx = null;       // made on the first gesture
  var decoder = null;   // decodes before then
  var clips = new Map();   // name -> {state: "loading" | "ready" | "failed", buffer, waiting: [voice]}
  var voices = new Map();  // id -> {id, clip, volume, loop, asked, source, gain}
  var nextId = 1;
  var told = false;        // the one line said when sound cannot play here

  // One line for the whole visit: a browser that cannot play the clips stays quietly silent.
  function tell(why) {
    if (told) return;
    told = true;
    console.info("[Audio] playing silently: " + why);
  }

  function decodeWith(c, bytes) {
    return new Promise(function (ok, fail) {
      // Older browsers answer through the callbacks only, newer ones through both.
      var p = c.decodeAudioData(bytes, ok, fail);
      if (p && typeof p.then === "function") p.then(ok, fail);
    });
  }

  function decoderNow() {
    if (ctx) return ctx;
    if (!decoder && Offline) {
      try { decoder = new Offline(1, 1, 48000); } catch (_) { decoder = null; }
    }
    return decoder;
  }

  // Sound waits for the first whole picture, so its bytes never hold the picture up.
  var pictured = new Promise(function (ok) {
    var page = globalThis.ppPage;
    if (!page || page.firstFrameMs !== null) ok();
    else window.addEventListener("pp-first-picture", function () { ok(); }, { once: true });
  });

  function clip(name) {
    var c = clips.get(name);
    if (c) return c;
    c = { state: "loading", buffer: null, waiting: [] };
    clips.set(name, c);
    var d = decoderNow();
    if (!Context || !d) {
      c.state = "failed";
      tell("this browser has no Web Audio");
      return c;
    }
    pictured.then(function () { return fetch("audio/" + encodeURIComponent(name) + ".ogg"); })
      .then(function (r) {
        if (!r.ok) throw new Error("audio/" + name + ".ogg: " + r.status);
        return r.arrayBuffer();
      })
      .then(function (bytes) { return decodeWith(decoderNow(), bytes); })
      .then(function (buffer) {
        c.state = "ready";
        c.buffer = buffer;
      }, function (e) {
        c.state = "failed";
        tell("cannot play audio/" + name + ".ogg (" + ((e && (e.message || e.name)) || e) + ")");
      })
      .then(function () {
        var waiting = c.waiting;
        c.waiting = [];
        waiting.forEach(start);
      });
    return c;
  }

  function forget(v) {
    if (voices.get(v.id) === v) voices.delete(v.id);
    if (v.source) {
      v.source.onended = null;
      try { v.source.stop(); } catch (_) { /* never started or already over */ }
      v.source.disconnect();
    }
    if (v.gain) v.gain.disconnect();
    v.source = v.gain = null;
  }

  function stale(v) { return !v.loop && performance.now() - v.asked > STALE_MS; }

  // Starts a voice once its clip and the context are there; a voice stopped meanwhile is gone.
  function start(v) {
    if (voices.get(v.id) !== v || v.source) return;
    var c = clips.get(v.clip);
    if (c.state === "failed" || stale(v)) {
      forget(v);
    } else if (c.state === "loading") {
      if (c.waiting.indexOf(v) < 0) c.waiting.push(v);
    } else if (ctx) {
      try {
        v.gain = ctx.createGain();
        v.gain.gain.value = v.volume;
        v.source = ctx.createBufferSource();
        v.source.buffer = c.buffer;
        v.source.loop = v.loop;
        v.source.connect(v.gain);
        v.gain.connect(ctx.destination);
        v.source.onended = function () { forget(v); };
        v.source.start();
      } catch (_) {
        forget(v);  // a context that was closed under us: this voice stays silent
      }
    }  // else the first gesture starts it
  }

  // Effects asked for before the first gesture that can no longer start in time.
  function prune() {
    voices.forEach(function (v) { if (!v.source && stale(v)) forget(v); });
  }

  // Older browsers return nothing here; newer ones a promise that a refusal rejects.
  function quietly(p) {
    if (p && typeof p.catch === "function") p.catch(function () { /* a later gesture tries again */ });
  }

  function resume() {
    if (!ctx || document.hidden || ctx.state === "running" || ctx.state === "closed") return;
    quietly(ctx.resume());
  }

  // The first gesture the browser counts as one makes the context; later ones resume it after
  // an interruption (a call on a phone).
  function unlock() {
    if (ctx) return resume();
    if (!Context) return;
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    try { ctx = new Context(); } catch (_) { return; }
    resume();
    voices.forEach(start);
  }
  ["pointerdown", "pointerup", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, unlock, true);
  });

  document.addEventListener("visibilitychange", function () {
    if (!ctx) return;
    if (document.hidden) {
      if (ctx.state === "running") quietly(ctx.suspend());
    } else {
      resume();
    }
  });

  function level(volume) { return volume > 0 ? Math.min(volume, 1) : 0; }

  return {
    // A voice id, or 0 when too many voices play already.
    play: function (name, volume, loop) {
      if (voices.size >= MAX_VOICES) prune();
      if (voices.size >= MAX_VOICES) return 0;
      var v = { id: nextId++, clip: name, volume: level(volume), loop: !!loop, asked: performance.now(),
        source: null, gain: null };
      voices.set(v.id, v);
      clip(name);
      start(v);
      return voices.has(v.id) ? v.id : 0;
    },
    stop: function (id) {
      var v = voices.get(id);
      if (v) forget(v);
    },
    setVolume: function (id, volume) {
      var v = voices.get(id);
      if (!v) return;
      v.volume = level(volume);
      // A short glide, so a fade in steps of a frame has no clicks.
      if (v.gain) v.gain.gain.setTargetAtTime(v.volume, ctx.currentTime, 0.01);
    },
    // Waiting for its clip or the first gesture counts as playing: it will be heard.
    isPlaying: function (id) { return voices.has(id); },
    // Seconds, 0 until the clip is decoded (asking starts loading it).
    clipLength: function (name) {
      var c = clip(name);
      return c.buffer ? c.buffer.duration : 0;
    },
    // For the page's tests: the context's state and what plays or waits.
    state: function () { return ctx ? ctx.state : "locked"; },
    voices: function () {
      return Array.from(voices.values()).map(function (v) {
        return { id: v.id, clip: v.clip, volume: v.volume, loop: v.loop, started: !!v.source };
      });
    },
  };
})();
