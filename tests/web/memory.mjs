// The page's memory for pictures on a phone at three device pixels a point: the art rasters it
// keeps (every canvas the page made, bar its own, that is still alive after a collection) stay
// within 48 MiB and do not grow with the animations it plays.
const LIMIT = 48 * 1024 * 1024;

// Before the page's scripts: every canvas made is watched through a weak reference.
export function watchCanvases(context) {
  return context.addInitScript(() => {
    const made = [];
    const create = Document.prototype.createElement;
    Document.prototype.createElement = function (tag, ...rest) {
      const el = create.call(this, tag, ...rest);
      if (String(tag).toLowerCase() === "canvas") made.push(new WeakRef(el));
      return el;
    };
    globalThis.ppCanvasWatch = () => {
      let bytes = 0;
      let count = 0;
      for (const ref of made) {
        const c = ref.deref();
        if (!c) continue;
        ++count;
        bytes += c.width * c.height * 4;
      }
      return { count, bytes };
    };
  });
}

async function liveRasters(screen) {
  await screen.cdp.send("HeapProfiler.collectGarbage");
  await screen.frame(2);
  await screen.cdp.send("HeapProfiler.collectGarbage");
  return screen.page.evaluate(() => globalThis.ppCanvasWatch());
}

const mib = (b) => `${(b / 1048576).toFixed(1)} MiB`;

// The block game's settings popup opened and closed again and again: it zooms in and out, so
// every picture on it passes through a run of sizes.
export async function rastersStayBounded(screen) {
  const cycle = async () => {
    await screen.tap(await screen.waitForArt("icon_settings"));
    await screen.tapText("Done");
    await screen.waitTextGone("Done");
    await screen.frame(10);
  };
  await cycle();
  const first = await liveRasters(screen);
  for (let i = 0; i < 6; ++i) await cycle();
  const last = await liveRasters(screen);
  if (last.bytes > LIMIT) throw new Error(`the page keeps ${mib(last.bytes)} of rasters (${last.count} canvases), over ${mib(LIMIT)}`);
  if (last.bytes > first.bytes * 1.1 + 1048576) {
    throw new Error(`the rasters grew from ${mib(first.bytes)} to ${mib(last.bytes)} (${first.count} to ${last.count} canvases) over six more openings of a popup`);
  }
}
