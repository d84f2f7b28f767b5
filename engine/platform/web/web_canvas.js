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
  var svgs = new Map();      // art name -> {img, state: "loading" | "ready" | "failed"}
  var rasters = new Map();   // "name|w|h|rgb" -> {canvas, bytes, used} (insertion order is use order)
  var rasterBytes = 0;
  var pictureNo = 0;         // counts the pictures drawn
  var made = [];             // keys of the rasters first made for the last picture and this one
  var arrived = false;       // art finished loading since the last frame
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

  function svg(name) {
    var entry = svgs.get(name);
    if (entry) return entry;
    var img = new Image();
    entry = { img: img, state: "loading" };
    svgs.set(name, entry);
    img.onload = function () { entry.state = "ready"; arrived = true; };
    img.onerror = function () {
      entry.state = "failed";
      arrived = true;
      console.warn("[Art] cannot read art art/" + name + ".svg");
    };
    img.src = "art/" + name + ".svg";
    return entry;
  }

  function newCanvas(w, h) {
    var c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    return c;
  }

  // The art stretched to w x h with its colours multiplied by the tint, as the desktop does.
  function raster(name, w, h, rgb) {
    var key = name + "|" + w + "|" + h + "|" + rgb;
    var hit = rasters.get(key);
    if (hit) {
      rasters.delete(key);
      rasters.set(key, hit);
      hit.used = pictureNo;
      return hit.canvas;
    }
    var entry = svg(name);
    if (entry.state !== "ready") return null;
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
    rasters.set(key, { canvas: c, bytes: w * h * 4, used: pictureNo, made: pictureNo });
    rasterBytes += w * h * 4;
    made.push(key);
    return c;
  }

  function forget(key) {
    var entry = rasters.get(key);
    if (!entry) return;
    rasterBytes -= entry.bytes;
    rasters.delete(key);
  }

  // After each picture: the passing sizes of the last one go, then the least recently used
  // until the cache is within its budget.
  function trimRasters() {
    var keep = [];
    for (var i = 0; i < made.length; ++i) {
      var entry = rasters.get(made[i]);
      if (!entry) continue;
      if (entry.made === pictureNo) keep.push(made[i]);
      else if (entry.used !== pictureNo) forget(made[i]);
    }
    made = keep;
    var budget = Math.max(MIN_RASTER_BYTES, SCREENS_OF_RASTERS * canvas.width * canvas.height * 4);
    while (rasterBytes > budget && rasters.size > 0) forget(rasters.keys().next().value);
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
    g.font = fontOf(100, bold);
    var t = g.measureText("Hg");
    var ascent = t.fontBoundingBoxAscent || 92.8;
    var descent = t.fontBoundingBoxDescent || 23.6;
    m = { ascent: ascent / 100, height: (ascent + descent) / 100 };
    metrics[bold ? 1 : 0] = m;
    return m;
  }

  // Layout asks for the same widths every frame: measured once per font and text.
  var widths = new Map();
  var MAX_WIDTHS = 4000;
  function width(g, text) {
    if (!text) return 0;
    var key = g.font + "\n" + text;
    var w = widths.get(key);
    if (w === undefined) {
      w = g.measureText(text).width;
      if (widths.size >= MAX_WIDTHS) widths.clear();
      widths.set(key, w);
    }
    return w;
  }

  // Explicit newlines, then a greedy word wrap; a word wider than the box keeps its own line.
  function lines(g, text, wrapWidth) {
    var out = [];
    var paras = text.split("\n");
    for (var p = 0; p < paras.length; ++p) {
      if (!(wrapWidth > 0)) { out.push(paras[p]); continue; }
      var words = paras[p].split(" ");
      var line = "";
      for (var i = 0; i < words.length; ++i) {
        var candidate = i === 0 ? words[i] : line + " " + words[i];
        if (line !== "" && width(g, candidate) > wrapWidth) {
          out.push(line);
          line = words[i];
        } else {
          line = candidate;
        }
      }
      out.push(line);
    }
    return out;
  }

  return {
    // Sizes the canvas to the page's device pixels; true when the size changed.
    begin: function (r, g, b) {
      var c = context();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = 1;
      c.globalCompositeOperation = "source-over";
      c.fillStyle = css(r, g, b, 255);
      c.fillRect(0, 0, canvas.width, canvas.height);
      clipDepth = 0;
      picture = [];
      ++pictureNo;
    },
    end: function () {
      while (clipDepth > 0) { ctx.restore(); --clipDepth; }
      trimRasters();
      if (this.recording) this.picture = picture;
    },
    // Setting it draws the picture again, so the record starts with what is on screen now.
    get recording() { return recordingOn; },
    set recording(on) { recordingOn = !!on; arrived = true; },
    picture: [],
    // 1 when drawn, 0 when the art is still on its way (the frame is drawn again when it comes).
    image: function (name, x, y, w, h, rotation, r, g, b, a) {
      var c = context();
      var aw = Math.max(1, Math.round(Math.abs(w))), ah = Math.max(1, Math.round(Math.abs(h)));
      if (recordingOn) note("image", name, x, y, w, h, { rotation: rotation, rgb: (r << 16) | (g << 8) | b, a: a });
      var art = raster(name, aw, ah, (r << 16) | (g << 8) | b);
      if (!art) return svg(name).state === "failed" ? 1 : 0;
      c.globalAlpha = a / 255;
      if (place(c, x, y, w, h, rotation)) {
        c.drawImage(art, 0, 0, Math.abs(w), Math.abs(h));
        c.restore();
      } else {
        c.drawImage(art, Math.trunc(x), Math.trunc(y));
      }
      c.globalAlpha = 1;
      return 1;
    },
    rect: function (x, y, w, h, rotation, radius, r, g, b, a) {
      var c = context();
      if (recordingOn) note("rect", "", x, y, w, h, { rotation: rotation, radius: radius, fill: css(r, g, b, a) });
      c.fillStyle = css(r, g, b, a);
      var turned = place(c, x, y, w, h, rotation);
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
      if (turned) c.restore();
    },
    text: function (text, x, y, w, h, rotation, size, bold, align, wrap, r, g, b, a) {
      if (!text) return;
      var c = context();
      if (recordingOn) note("text", text, x, y, w, h, { size: size, bold: bold, align: align, fill: css(r, g, b, a) });
      c.font = fontOf(size, bold);
      c.fillStyle = css(r, g, b, a);
      c.textBaseline = "alphabetic";
      var m = lineMetrics(bold);
      var rows = lines(c, text, wrap ? w : 0);
      var height = m.height * size;
      var top = y + (h - (rows.length - 1) * height - height) / 2;
      var turned = false;
      if (rotation) {
        c.save();
        c.translate(x + w / 2, y + h / 2);
        c.rotate(-rotation * Math.PI / 180);
        c.translate(-(x + w / 2), -(y + h / 2));
        turned = true;
      }
      for (var i = 0; i < rows.length; ++i) {
        if (!rows[i]) continue;
        var lw = width(c, rows[i]);
        var lx = align === 1 ? x + (w - lw) / 2 : align === 2 ? x + w - lw : x;
        var ly = top + i * height + m.ascent * size;
        c.fillText(rows[i], turned ? lx : Math.round(lx), turned ? ly : Math.round(ly));
      }
      if (turned) c.restore();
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
      if (clipDepth > 0) { ctx.restore(); --clipDepth; }
    },
    measure: function (text, size, bold) {
      var c = context();
      c.font = fontOf(size, bold);
      return width(c, text);
    },
    lineHeight: function (bold) { return lineMetrics(bold).height; },
    // The art rasters kept: how many and their bytes.
    rasterCache: function () { return { count: rasters.size, bytes: rasterBytes }; },
    // Whether the last picture must be drawn again: art arrived, or the canvas was resized
    // (which clears it) while the picture stayed the same.
    takeArrived: function () {
      var c = context();
      var a = arrived || c.canvas.width !== drawnW || c.canvas.height !== drawnH;
      arrived = false;
      drawnW = c.canvas.width;
      drawnH = c.canvas.height;
      return a;
    },
  };
})();
