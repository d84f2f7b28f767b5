// What the browser test sees and does on the page: the game's recorded picture (art, rectangles
// and texts in device pixels) and real touch events through the browser's input interface.
// Whether two entries of the picture stand in the same place, to half a device pixel.
function samePlace(a, b) {
  return ["x", "y", "w", "h"].every((k) => Math.abs(a[k] - b[k]) < 0.5);
}

export class Screen {
  constructor(page, cdp, ratio) {
    this.page = page;
    this.cdp = cdp;
    this.ratio = ratio;  // device pixels per CSS pixel
    this.nextTouch = 1;
  }

  // Starts the page's record of its picture (drawn again at once); a load or reload ends it.
  async record() {
    await this.page.waitForFunction(() => globalThis.ppCanvas !== undefined);
    await this.page.evaluate(() => { globalThis.ppCanvas.recording = true; });
  }

  // Loads url, waits for the game's first whole picture and starts the record of the picture.
  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null,
      { timeout: 30000 });
    await this.record();
  }

  // Resolves after the page has drawn the next frame.
  async frame(count = 1) {
    await this.page.evaluate((n) => new Promise((done) => {
      const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), count);
  }

  async picture() {
    return this.page.evaluate(() => (globalThis.ppCanvas ? globalThis.ppCanvas.picture : []));
  }

  async texts() {
    return (await this.picture()).filter((e) => e.kind === "text").map((e) => e.name);
  }

  // The last (topmost) entry that `match` accepts, waiting up to `ms` for it to be there and
  // to stand still (screens slide and fade in; a tap on the way may miss).
  async waitFor(what, match, ms = 15000) {
    const until = Date.now() + ms;
    let seen = null;
    for (;;) {
      const picture = await this.picture();
      const hits = picture.filter(match);
      const hit = hits.length > 0 ? hits[hits.length - 1] : null;
      if (hit && seen && samePlace(hit, seen)) return hit;
      seen = hit;
      if (Date.now() > until) {
        const texts = picture.filter((e) => e.kind === "text").map((e) => JSON.stringify(e.name));
        throw new Error(`no ${what} on screen after ${ms} ms; texts there (of ${picture.length} things drawn): ${texts.join(", ")}`);
      }
      await this.page.waitForTimeout(100);
    }
  }

  async waitForText(text, ms) {
    const match = text instanceof RegExp ? (e) => text.test(e.name) : (e) => e.name === text;
    return this.waitFor(`text ${text}`, (e) => e.kind === "text" && match(e), ms);
  }

  async waitForArt(name, ms) {
    return this.waitFor(`art ${name}`, (e) => e.kind === "image" && e.name === name, ms);
  }

  // Waits until nothing on screen matches any more (a panel closed, a scene left).
  async waitGone(what, match, ms = 15000) {
    const until = Date.now() + ms;
    while ((await this.picture()).some(match)) {
      if (Date.now() > until) throw new Error(`${what} still on screen after ${ms} ms`);
      await this.page.waitForTimeout(100);
    }
  }

  async waitTextGone(text, ms) {
    return this.waitGone(`text ${text}`, (e) => e.kind === "text" && e.name === text, ms);
  }

  // The centre of an entry, in CSS pixels.
  centre(entry) {
    return this.toCss({ x: entry.x + entry.w / 2, y: entry.y + entry.h / 2 });
  }

  toCss(p) {
    return { x: p.x / this.ratio, y: p.y / this.ratio };
  }

  async touch(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 6, radiusY: 6, force: 1 })),
    });
  }

  // Waits until the entry is on screen with nothing drawn over it that fills the canvas: the
  // fade between scenes is such a rectangle, and it takes every tap until it has cleared.
  async waitUncovered(entry, ms = 15000) {
    const until = Date.now() + ms;
    const size = await this.page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { w: c.width, h: c.height };
    });
    const same = (e) => e.kind === entry.kind && e.name === entry.name && samePlace(e, entry);
    const covers = (e) => e.kind === "rect" && e.x <= 0 && e.y <= 0 &&
      e.x + e.w >= size.w && e.y + e.h >= size.h;
    for (;;) {
      const picture = await this.picture();
      const at = picture.findLastIndex(same);
      if (at >= 0 && !picture.slice(at + 1).some(covers)) return;
      if (Date.now() > until) {
        throw new Error(`${entry.kind} ${JSON.stringify(entry.name)} ${at < 0 ? "gone" : "still covered"} after ${ms} ms`);
      }
      await this.page.waitForTimeout(50);
    }
  }

  // A finger down and up on a point (CSS pixels) or an entry of the picture, once it is clear.
  async tap(target) {
    if ("kind" in target) await this.waitUncovered(target);
    const at = "kind" in target ? this.centre(target) : target;
    const id = this.nextTouch++;
    await this.touch("touchStart", [{ ...at, id }]);
    await this.frame(2);
    await this.touch("touchEnd", []);
    await this.frame(2);
  }

  async tapText(text, ms) {
    await this.tap(await this.waitForText(text, ms));
  }

  // A finger put down, moved in `steps` even steps with a frame between each, held a moment
  // and lifted: a drag as a player makes it (CSS pixels).
  async drag(from, to, steps = 12) {
    const id = this.nextTouch++;
    await this.touch("touchStart", [{ ...from, id }]);
    await this.frame(2);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.touch("touchMove", [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id }]);
      await this.frame();
    }
    await this.frame(2);
    await this.touch("touchEnd", []);
    await this.frame(2);
  }

  async shot(dir, name) {
    await this.page.screenshot({ path: `${dir}/${name}.png` });
  }
}
