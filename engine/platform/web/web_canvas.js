// The canvas side of the browser backend (engine/platform/web/web_canvas.cpp calls it): art
// rasterised once per pixel size and colour, text in the shipped font, clips as canvas states.
// Bundled ahead of the program, so it is there before the first frame.
globalThis.ppCanvas = (function () {
  "use strict";
  var FONT = "PPSans";  // the page's FontFace names for the shipped regular and bold faces
  // Rasters are kept up to about four screens' worth of pixels (45 MiB on a phone at three
  // device pixels a point), at least 16 MiB; one first made for a picture and not asked for by
  // the next is a passing size of an animation and goes at once.
  var MIN_RASTER_BYTES = 16 * 1024 * 1024;
  var SCREENS_OF_RASTERS = 4;
  var canvas = null;
  var ctx = null;
  var svgs = new Map();      // art name -> {img, state: "loading" | "ready" | "failed", sizes}
  // Each art's rasters are in its entry's `sizes`, by size and tint (one number); `rasters`
  // holds them all for the budget.
  var rasters = new Set();   // {art, key, canvas, bytes, used, made}
  var rasterBytes = 0;
  var names = [];            // the program's numbers for art names and text lines
  var arts = [];             // number -> svg entry, once asked for
  // The context's font and fill while known, by what they were made of (-1: not known).
  var lastFont = -1, lastFill = -1;
  var pictureNo = 0;         // counts the pictures drawn
  var made = [];             // keys of the rasters first made for the last picture and this one
  var arrived = false;       // art finished loading since the last frame
  var whole = false;         // a picture with all its art has been drawn
  var missing = 0;           // art of this picture still on its way
  var newFonts = false;      // faces were added since the last frame
  var metrics = [null, null];
  var clipDepth = 0;
  // When a page script sets ppCanvas.recording, each picture's art, rectangles and texts are kept
  // in ppCanvas.picture (device pixels), so a test can find what is on screen.
  var picture = [];
  var recordingOn = false;
  var drawnW = 0, drawnH = 0;  // the canvas size the last picture was drawn at

  // `look` holds what a floor page needs to draw the entry again with bare canvas calls.
  function note(kind, name, x, y, w, h, look) {
    if (recordingOn) picture.push({ kind: kind, name: name, x: x, y: y, w: w, h: h, look: look });
  }

  function context() {
    if (!ctx) {
      canvas = document.getElementById("canvas");
      ctx = canvas.getContext("2d", { alpha: false });
    }
    return ctx;
  }

  function fontOf(size, bold) {
    return (bold ? "bold " : "") + size + "px " + FONT + ", sans-serif";
  }

  // The context parses a font or colour each time one is set: set only when it changes.
  function useFont(c, size, bold) {
    var key = bold ? -size - 1 : size;
    if (key !== lastFont) { c.font = fontOf(size, bold); lastFont = key; }
  }
  function useFill(c, r, g, b, a) {
    var key = ((r << 24) | (g << 16) | (b << 8) | a) >>> 0;
    if (key !== lastFill) { c.fillStyle = css(r, g, b, a); lastFill = key; }
  }
  // A restored state may hold another font and fill.
  function restore(c) {
    c.restore();
    lastFont = lastFill = -1;
  }

  function svg(name) {
    var entry = svgs.get(name);
    if (entry) return entry;
    // The page may have started reading it already (boot.js, the first screen's art).
    var page = globalThis.ppPage;
    var early = page && page.art ? page.art.get(name) : null;
    if (early) page.art.delete(name);
    var img = early ? early.img : new Image();
    entry = { img: img, state: early ? early.state : "loading", sizes: new Map(), asked: new Map(), prepared: null };
    svgs.set(name, entry);
    function failed() {
      entry.state = "failed";
      arrived = true;
      console.warn("[Art] cannot read art art/" + name + ".svg");
    }
    if (entry.state === "failed") failed();
    if (entry.state !== "loading") return entry;
    img.onload = function () { entry.state = "ready"; arrived = true; };
    img.onerror = failed;
    if (!early) img.src = "art/" + name + ".svg";
    return entry;
  }

  function newCanvas(w, h) {
    var c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    return c;
  }

  // 13 bits a side and 24 of tint: exact in a double.
  function keyOf(w, h, rgb) { return (rgb * 8192 + Math.min(w, 8191)) * 8192 + Math.min(h, 8191); }

  // The art stretched to w x h with its colours multiplied by the tint, as the desktop does.
  function make(entry, key, w, h, rgb) {
    var c = newCanvas(w, h);
    var g = c.getContext("2d");
    g.drawImage(entry.img, 0, 0, w, h);
    if (rgb !== 0xffffff) {
      g.globalCompositeOperation = "multiply";
      g.fillStyle = "#" + (0x1000000 + rgb).toString(16).slice(1);
      g.fillRect(0, 0, w, h);
      g.globalCompositeOperation = "destination-in";
      g.drawImage(entry.img, 0, 0, w, h);
    }
    var r = { art: entry, key: key, canvas: c, bytes: w * h * 4, used: pictureNo, made: pictureNo };
    entry.sizes.set(key, r);
    rasters.add(r);
    rasterBytes += r.bytes;
    return r;
  }

  // The raster for this picture: kept, or made now (and dropped after the next picture unless
  // that one asks for it too).
  function raster(entry, w, h, rgb) {
    var key = keyOf(w, h, rgb);
    var hit = entry.sizes.get(key);
    if (hit) {
      hit.used = pictureNo;
      return hit.canvas;
    }
    if (entry.state !== "ready") return null;
    var r = make(entry, key, w, h, rgb);
    made.push(r);
    return r.canvas;
  }

  // A size first asked for while the art has a raster in its tint already (a popup zooming
  // in, a piece lifted): that raster drawn scaled instead of a new one, preferably one prepared
  // ahead, else the smallest at least as large, else the largest. A size asked for in two
  // pictures running gets its own raster, so what stays on screen is drawn exactly. Null when
  // there is no such raster.
  function passing(entry, w, h, rgb) {
    var key = keyOf(w, h, rgb);
    if (entry.sizes.size === 0 || entry.sizes.has(key) || entry.asked.get(key) === pictureNo - 1) return null;
    var best = entry.prepared && entry.prepared.get(rgb);
    if (!best || !rasters.has(best)) {
      best = null;
      entry.sizes.forEach(function (r) {
        if (Math.floor(r.key / 67108864) !== rgb) return;
        var big = r.canvas.width >= w && r.canvas.height >= h;
        var bestBig = best && best.canvas.width >= w && best.canvas.height >= h;
        if (!best || (big && (!bestBig || r.bytes < best.bytes)) || (!big && !bestBig && r.bytes > best.bytes)) best = r;
      });
    }
    if (!best) return null;
    if (entry.asked.size > 64) entry.asked.clear();
    entry.asked.set(key, pictureNo);
    best.used = pictureNo;
    arrived = true;  // the next picture draws it again, at its own raster if it stays
    return best.canvas;
  }

  // Art a hidden part will show, rasterised one at a time when the page is idle. The canvas
  // draws lazily: a raster is only made when it is first drawn from, so each is drawn once onto
  // a pixel of its own here, and the frame that shows it only copies it.
  var pending = [];
  var preparing = false;
  var scratch = null;
  // Rasters of art the first pictures drew straight from its image, still to make; once all
  // are made the picture is drawn again from them (straight drawing differs from a raster by a
  // level or two of rounding at some edges and in gradients).
  var straight = 0;
  function rasterNow(r) {
    if (!scratch) scratch = newCanvas(1, 1).getContext("2d");
    scratch.drawImage(r.canvas, 0, 0, 1, 1);
  }
  function prepareNext() {
    preparing = false;
    var p = pending.shift();
    if (!p) return;
    if (p.entry.state === "loading") {
      pending.push(p);
      preparing = true;
      setTimeout(prepareNext, 50);
      return;
    }
    if (p.entry.state === "ready") {
      var key = keyOf(p.w, p.h, p.rgb);
      var r = p.entry.sizes.get(key);
      if (!r) {
        r = make(p.entry, key, p.w, p.h, p.rgb);
        rasterNow(r);
      }
      r.used = pictureNo;
      if (p.hidden) {
        if (!p.entry.prepared) p.entry.prepared = new Map();
        p.entry.prepared.set(p.rgb, r);
      }
    }
    if (!p.hidden && --straight === 0) arrived = true;
    schedulePrepare();
  }
  function schedulePrepare() {
    if (preparing || pending.length === 0) return;
    preparing = true;
    if (typeof requestIdleCallback === "function") requestIdleCallback(prepareNext, { timeout: 2000 });
    else setTimeout(prepareNext, 0);
  }

  // A raster out of the budget is let go everywhere, the prepared ones included.
  function forget(r) {
    if (!rasters.delete(r)) return;
    r.art.sizes.delete(r.key);
    var rgb = Math.floor(r.key / 67108864);
    if (r.art.prepared && r.art.prepared.get(rgb) === r) r.art.prepared.delete(rgb);
    rasterBytes -= r.bytes;
  }

  // After each picture: the passing sizes of the last one go, then the least recently used
  // until the cache is within its budget.
  function trimRasters() {
    var keep = [];
    for (var i = 0; i < made.length; ++i) {
      var r = made[i];
      if (!rasters.has(r)) continue;
      if (r.made === pictureNo) keep.push(r);
      else if (r.used !== pictureNo) forget(r);
    }
    made = keep;
    var budget = Math.max(MIN_RASTER_BYTES, SCREENS_OF_RASTERS * canvas.width * canvas.height * 4);
    if (rasterBytes <= budget) return;
    var old = Array.from(rasters).sort(function (x, y) { return x.used - y.used; });
    for (var j = 0; j < old.length && rasterBytes > budget; ++j) forget(old[j]);
  }

  function css(r, g, b, a) {
    return "rgba(" + r + "," + g + "," + b + "," + a / 255 + ")";
  }

  // Turns about the rectangle's centre (counter-clockwise degrees) and mirrors a negative size.
  function place(g, x, y, w, h, rotation) {
    var flipX = w < 0, flipY = h < 0;
    if (!rotation && !flipX && !flipY) return false;
    var cx = x + w / 2, cy = y + h / 2;
    g.save();
    g.translate(cx, cy);
    if (rotation) g.rotate(-rotation * Math.PI / 180);
    if (flipX || flipY) g.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    g.translate(-Math.abs(w) / 2, -Math.abs(h) / 2);
    return true;
  }

  function lineMetrics(bold) {
    var m = metrics[bold ? 1 : 0];
    if (m) return m;
    var g = context();
    useFont(g, 100, bold);
    var t = g.measureText("Hg");
    var ascent = t.fontBoundingBoxAscent || 92.8;
    var descent = t.fontBoundingBoxDescent || 23.6;
    m = { ascent: ascent / 100, height: (ascent + descent) / 100 };
    metrics[bold ? 1 : 0] = m;
    return m;
  }

  return {
    // Sizes the canvas to the page's device pixels; true when the size changed.
    begin: function (r, g, b) {
      var c = context();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = 1;
      c.globalCompositeOperation = "source-over";
      c.textBaseline = "alphabetic";
      // A resized canvas has its state reset.
      lastFont = lastFill = -1;
      useFill(c, r, g, b, 255);
      c.fillRect(0, 0, canvas.width, canvas.height);
      clipDepth = 0;
      picture = [];
      missing = 0;
      ++pictureNo;
    },
    end: function () {
      while (clipDepth > 0) { restore(ctx); --clipDepth; }
      if (missing === 0) whole = true;
      trimRasters();
      if (this.recording) this.picture = picture;
    },
    // Setting it draws the picture again, so the record starts with what is on screen now.
    get recording() { return recordingOn; },
    set recording(on) { recordingOn = !!on; arrived = true; },
    picture: [],
    // Art a hidden part will show at this size, to rasterise ahead.
    prepare: function (id, w, h, r, g, b) {
      var entry = arts[id] || (arts[id] = svg(names[id]));
      var aw = Math.max(1, Math.round(Math.abs(w))), ah = Math.max(1, Math.round(Math.abs(h)));
      pending.push({ entry: entry, w: aw, h: ah, rgb: (r << 16) | (g << 8) | b, hidden: true });
      schedulePrepare();
    },
    // The program's number for a string from now on.
    name: function (id, text) { names[id] = text; arts[id] = undefined; },
    forgetNames: function () { names = []; arts = []; },
    // 1 when drawn, 0 when the art is still on its way (the frame is drawn again when it comes).
    image: function (id, x, y, w, h, rotation, r, g, b, a) {
      var c = context();
      var aw = Math.max(1, Math.round(Math.abs(w))), ah = Math.max(1, Math.round(Math.abs(h)));
      if (recordingOn) note("image", names[id], x, y, w, h, { rotation: rotation, rgb: (r << 16) | (g << 8) | b, a: a });
      var entry = arts[id] || (arts[id] = svg(names[id]));
      var rgb = (r << 16) | (g << 8) | b;
      var scaled = entry.state === "ready" ? passing(entry, aw, ah, rgb) : null;
      // Until the first whole picture is up, art in its own colours is drawn straight from its
      // image: rasterised once, into the canvas, rather than into a raster of its own that is then
      // copied. Its raster is made once the page is idle, for the pictures after.
      if (!whole && !scaled && entry.state === "ready" && rgb === 0xffffff && a === 255 && !rotation &&
          w > 0 && h > 0 && !entry.sizes.has(keyOf(aw, ah, rgb))) {
        c.drawImage(entry.img, Math.trunc(x), Math.trunc(y), aw, ah);
        ++straight;
        pending.push({ entry: entry, w: aw, h: ah, rgb: rgb });
        schedulePrepare();
        return 1;
      }
      var art = scaled || raster(entry, aw, ah, rgb);
      if (!art) {
        if (entry.state === "failed") return 1;
        ++missing;
        return 0;
      }
      c.globalAlpha = a / 255;
      if (place(c, x, y, w, h, rotation)) {
        c.drawImage(art, 0, 0, Math.abs(w), Math.abs(h));
        restore(c);
      } else if (scaled) {
        c.drawImage(art, Math.trunc(x), Math.trunc(y), aw, ah);
      } else {
        c.drawImage(art, Math.trunc(x), Math.trunc(y));
      }
      c.globalAlpha = 1;
      return 1;
    },
    rect: function (x, y, w, h, rotation, radius, r, g, b, a) {
      var c = context();
      if (recordingOn) note("rect", "", x, y, w, h, { rotation: rotation, radius: radius, fill: css(r, g, b, a) });
      var turned = place(c, x, y, w, h, rotation);
      useFill(c, r, g, b, a);
      var px = turned ? 0 : Math.trunc(x), py = turned ? 0 : Math.trunc(y);
      var pw = turned ? Math.abs(w) : Math.max(1, Math.round(w));
      var ph = turned ? Math.abs(h) : Math.max(1, Math.round(h));
      if (radius >= 0.5) {
        c.beginPath();
        c.roundRect(px, py, pw, ph, Math.min(radius, Math.min(pw, ph) / 2));
        c.fill();
      } else {
        c.fillRect(px, py, pw, ph);
      }
      if (turned) restore(c);
    },
    // A text the program broke into lines: from heap index `at` of `heap`, each line's number
    // (-1 for an empty line) and width; whole is the text's own number, for the record.
    text: function (whole, heap, at, count, x, y, w, h, rotation, size, bold, align, r, g, b, a) {
      var c = context();
      if (recordingOn) note("text", names[whole], x, y, w, h, { size: size, bold: bold, align: align, fill: css(r, g, b, a) });
      var m = lineMetrics(bold);
      var height = m.height * size;
      var top = y + (h - (count - 1) * height - height) / 2;
      var turned = false;
      if (rotation) {
        c.save();
        c.translate(x + w / 2, y + h / 2);
        c.rotate(-rotation * Math.PI / 180);
        c.translate(-(x + w / 2), -(y + h / 2));
        turned = true;
      }
      useFont(c, size, bold);
      useFill(c, r, g, b, a);
      for (var i = 0; i < count; ++i) {
        var id = heap[at + 2 * i];
        if (id < 0) continue;
        var lw = heap[at + 2 * i + 1];
        var lx = align === 1 ? x + (w - lw) / 2 : align === 2 ? x + w - lw : x;
        var ly = top + i * height + m.ascent * size;
        c.fillText(names[id], turned ? lx : Math.round(lx), turned ? ly : Math.round(ly));
      }
      if (turned) restore(c);
    },
    pushClip: function (x, y, w, h) {
      var c = context();
      c.save();
      ++clipDepth;
      var x0 = Math.floor(x), y0 = Math.floor(y);
      c.beginPath();
      c.rect(x0, y0, Math.max(0, Math.ceil(x + w) - x0), Math.max(0, Math.ceil(y + h) - y0));
      c.clip();
    },
    popClip: function () {
      if (clipDepth > 0) { restore(ctx); --clipDepth; }
    },
    // Asked once per font, size and text: the program keeps the widths.
    measure: function (text, size, bold) {
      if (!text) return 0;
      var c = context();
      useFont(c, size, bold);
      return c.measureText(text).width;
    },
    lineHeight: function (bold) { return lineMetrics(bold).height; },
    // The art rasters kept: how many and their bytes.
    rasterCache: function () { return { count: rasters.size, bytes: rasterBytes }; },
    // New faces may draw some texts otherwise: their widths are measured again.
    fontsChanged: function () {
      newFonts = true;
      metrics = [null, null];
    },
    // Whether the last picture must be drawn again (1): art arrived, or the canvas was resized
    // (which clears it) while the picture stayed the same; 2 is added when faces were added.
    takeArrived: function () {
      var c = context();
      var a = arrived || newFonts || c.canvas.width !== drawnW || c.canvas.height !== drawnH;
      var fonts = newFonts;
      arrived = newFonts = false;
      drawnW = c.canvas.width;
      drawnH = c.canvas.height;
      return (a ? 1 : 0) | (fonts ? 2 : 0);
    },
  };
})();
