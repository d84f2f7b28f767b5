#!/usr/bin/env node
// The browser test: the browser build served by tools/web/serve.mjs and played in Debian's
// Chromium, headless, at a phone's size with touch: game selection and the consent, a block
// level solved by touch drags, a ball level by touch slides, progress kept across a reload, the
// game started offline, the page's crypto against Node's, and no console or page error at any
// point; then a desktop's keyboard, wheel and reduced-motion wish, a phone held sideways (its
// smallest text printed as a figure), and a progress code carried between the desktop and
// browser builds. Prints the load and frame
// figures; a screenshot of each screen goes to --shots.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { createSiteServer } from "../../tools/web/serve.mjs";
import { checkCrypto } from "./crypto_check.mjs";
import { sameDailiesAsTheDesktop } from "./daily.mjs";
import { Figures } from "./figures.mjs";
import { playByKeyboard } from "./keyboard.mjs";
import { installProblems, nextBuild, offlineReady, uncached } from "./offline.mjs";
import { playBall, playBlock, seeBallProgress, seeBlockProgress } from "./play.mjs";
import { carryProgress } from "./progress_code.mjs";
import { smallestTextSideways } from "./sideways.mjs";
import { Screen } from "./screen.mjs";
import { aloneInATab, quitClosesTheInstalledApp, quitGoesBack } from "./leave.mjs";
import { loadingScreenOnASlowNetwork, unsupportedBrowser } from "./loading.mjs";
import { rastersStayBounded, watchCanvases } from "./memory.mjs";
import { beforeFirstPicture, firstArtPreloaded, measureBlockDrags, measureFirstPictures, SpeedFigures } from "./speed.mjs";
import { damagedStoreKept, damagedStoreLeftAlone } from "./store.mjs";
import { blockLevelWithoutHelp, helpFromHere, helpWithoutTheWorker } from "./help.mjs";
import { sceneWaitsForTheLevels } from "./late_files.mjs";
import { blockLevelOpening } from "./block_open.mjs";
import { doubleTapPlay, liftWithASecondFingerDown, toBlockMain } from "./touch.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// A phone: 390 by 844 CSS pixels at three device pixels each, touch only.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Playwright starts the browser on a fresh profile folder of its own each time.
const BROWSER_ARGS = ["--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

function parseArgs(argv) {
  const o = {
    site: path.join(root, "build/web/site"),
    shots: path.join(root, "build/web/shots"),
    levels: path.join(root, "assets/levels"),
    balltool: process.env.PP_BALLTOOL || path.join(root, "build/release-tests/tools/balltool/balltool"),
    game: process.env.PP_GAME || path.join(root, "build/release-tests/app/puzzlepair"),
    chromium: process.env.PP_CHROMIUM || "",
    loads: 5,
    only: "",  // run only the steps whose name holds this text (the steps on fresh phones)
  };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, "");
    if (!(name in o) || i + 1 >= argv.length) {
      console.error("usage: browser_test.mjs [--site DIR] [--shots DIR] [--levels DIR] [--balltool FILE] " +
        "[--chromium FILE] [--game FILE] [--loads N] [--only TEXT]   (PP_CHROMIUM, PP_BALLTOOL, PP_GAME set the programs too)");
      process.exit(2);
    }
    o[name] = name === "loads" ? Number(argv[i + 1]) : name === "only" ? argv[i + 1] : path.resolve(argv[i + 1]);
  }
  return o;
}

function findChromium(given) {
  if (given) return given;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH: install Debian's (tools/setup/install-deps.sh --web-test) or set PP_CHROMIUM");
}

// Every console error and page error of a context's pages, with the page's own words; any other
// console line goes to `chatter` (the page prints nothing in normal play).
function watch(context, errors, chatter = errors) {
  context.on("page", (page) => {
    page.on("console", (m) => {
      if (m.type() === "error") errors.push(`console: ${m.text()} (${m.location().url})`);
      else chatter.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on("pageerror", (e) => errors.push(`page error: ${e.message}`));
  });
  context.on("weberror", (e) => errors.push(`web error: ${e.error().message}`));
}

async function openPage(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  return { page, screen: new Screen(page, cdp, PHONE.deviceScaleFactor) };
}

async function firstFrame(page) {
  await page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null,
    { timeout: 30000 });
  return page.evaluate(() => globalThis.ppPage.firstFrameMs);
}

// Fresh phones load the page one after the other: time to the first whole picture and the bytes
// served for it, then for the whole site once the service worker has kept it.
async function measureLoads(browser, base, server, figures, errors, count) {
  for (let i = 0; i <= count; ++i) {
    const context = await browser.newContext(PHONE);
    watch(context, errors);
    const { page } = await openPage(context);
    const before = server.sent;
    await page.goto(base);
    const ms = await firstFrame(page);
    // What was asked for before the picture: the whole faces and the rest come after it.
    const asked = await beforeFirstPicture(page);
    const firstBytes = asked.bytes + asked.page;
    await offlineReady(page);
    const allBytes = server.sent - before;
    // The first load only warms the server's compressed copies.
    if (i > 0) figures.load(ms, firstBytes, allBytes);
    await context.close();
  }
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const executablePath = findChromium(o.chromium);
  if (!fs.existsSync(path.join(o.site, "index.html"))) throw new Error(`${o.site} holds no built page`);
  fs.mkdirSync(o.shots, { recursive: true });
  for (const f of fs.readdirSync(o.shots)) if (f.endsWith(".png")) fs.rmSync(path.join(o.shots, f));

  // A copy is served, so the test can make a next build of it.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), "pp-site-"));
  fs.cpSync(o.site, site, { recursive: true });
  const server = createSiteServer(site, { onProblem: (line) => console.error(`server: ${line}`) });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath, headless: true, args: BROWSER_ARGS });
  const errors = [];
  const figures = new Figures();
  const speed = new SpeedFigures();
  const failures = [];
  let step = "starting";
  let current = null;  // the scenario's screen, for a picture of a failure
  const run = async (name, body) => {
    if (o.only && !name.includes(o.only)) return;
    step = name;
    const t0 = Date.now();
    await body();
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  };
  try {
    await run(`${o.loads} first loads on fresh phones`, () => measureLoads(browser, base, server, figures, errors, o.loads));
    // Speed at four times slower, against the floor page in the same run.
    await run("speed: first pictures against the floor page", () =>
      measureFirstPictures(browser, PHONE, base, site, speed, (c) => watch(c, errors), o.loads));
    await run("speed: block drags against the floor page", async () => {
      const c = await browser.newContext(PHONE);
      watch(c, errors);
      const opened = await openPage(c);
      current = opened.screen;
      try {
        await measureBlockDrags(c, opened.screen, base, site, o.levels, speed);
      } finally {
        await c.close();
      }
    });

    const context = await browser.newContext(PHONE);
    watch(context, errors);
    const { page, screen } = await openPage(context);
    current = screen;
    const shot = (name) => screen.shot(o.shots, name);
    await run("game selection and the consent", async () => {
      await page.goto(base);
      await firstFrame(page);
      await screen.record();
      await screen.waitForText("Your privacy");
      const preloads = await firstArtPreloaded(screen, site);
      if (preloads.length > 0) throw new Error(preloads.join("; "));
      await shot("01-consent");
      await screen.tapText("Accept");
      await screen.waitTextGone("Accept");
      await screen.waitForText("Block Escape");
      await shot("02-selectgame");
    });
    await run("a block level solved by touch drags", () => playBlock(screen, o.levels, shot, figures));
    await run("a ball level solved by touch slides", () => playBall(screen, o.levels, o.balltool, shot, figures));
    await run("the game's log stays on the page, out of the console", async () => {
      const log = await page.evaluate(() => globalThis.ppPage.log.map((l) => l.text));
      for (const want of ["Width : ", "npa = "]) {
        if (!log.some((l) => l.startsWith(want))) throw new Error(`no "${want}..." line in the page's log (${log.length} lines)`);
      }
    });
    await run("progress kept across a reload", async () => {
      await page.reload();
      await firstFrame(page);
      await screen.record();
      await screen.waitForText("Block Escape");
      await screen.frame(10);
      if ((await screen.texts()).includes("Your privacy")) throw new Error("the consent was asked again after a reload");
      await seeBlockProgress(screen, shot);
      await seeBallProgress(screen, shot);
    });
    await run("the page is installable and starts offline once loaded", async () => {
      await offlineReady(page);
      const problems = await installProblems(screen.cdp);
      if (problems.length > 0) throw new Error(problems.join("; "));
      const missing = await uncached(page, site);
      if (missing.length > 0) throw new Error(`the offline copy lacks ${missing.join(", ")}`);
      await context.setOffline(true);
      await page.reload();
      await firstFrame(page);
      await screen.record();
      await screen.waitForText("Block Escape");
      await shot("15-offline");
      // The solver's worker starts from the kept copy too, and answers.
      const answered = await page.evaluate(() => new Promise((done) => {
        const id = globalThis.ppJobs.post("ball", "100\nSr Nlr Nld / . N Nud / . N Gu");
        const until = performance.now() + 20000;
        const step = () => {
          const state = globalThis.ppJobs.state(id);
          if (state !== 0 || performance.now() > until) done(state);
          else setTimeout(step, 20);
        };
        step();
      }));
      if (answered !== 1) throw new Error(`the solver's worker did not answer offline (state ${answered})`);
      await context.setOffline(false);
    });
    await run("the page's crypto agrees with Node's", async () => {
      const problems = await checkCrypto(page);
      if (problems.length > 0) throw new Error(problems.join("\n"));
    });
    await run("a new build replaces the offline copy", async () => {
      const { asked, build } = await nextBuild(page, site, path.join(root, "app/web/page/sw.js"), server);
      // The worker, the changed file and a few checks of the page; not the whole site again.
      if (asked > 20) throw new Error(`the update asked the server for ${asked} files: unchanged ones were not carried over`);
      // The player hears of it at the next scene change, once, and the next start runs it.
      await firstFrame(page);
      await screen.record();
      await screen.tapText("Block Escape");
      await screen.waitForText("A new version is ready", 10000);
      await shot("16-new-version");
      await page.reload();
      await firstFrame(page);
      const running = await page.evaluate(() => globalThis.ppBuild);
      if (running !== build) throw new Error(`the start after the update runs ${running || "the old build"}, not ${build}`);
      await screen.record();
      await screen.tapText("Block Escape");
      await screen.waitForText("Play");
      await screen.frame(30);
      if ((await screen.texts()).includes("A new version is ready")) throw new Error("the new version was announced again");
    });
    await context.close();
    await run("a desktop with the keyboard, the wheel and reduced motion", () =>
      playByKeyboard(browser, base, (c) => watch(c, errors), firstFrame, o.shots));
    await run("a phone held sideways: the smallest text on the way to a level of each game", async () => {
      const { css, text } = await smallestTextSideways(browser, base, (c) => watch(c, errors), firstFrame, o.shots);
      console.log(`figure smallest text at 844x390: ${css.toFixed(1)} CSS px ("${text}"; at least 12)`);
      if (css < 12) throw new Error(`"${text}" drawn at ${css.toFixed(1)} CSS px on a phone held sideways, under 12`);
    });

    // Each on a fresh phone of its own; `expected` collects the errors a step provokes.
    const fresh = async (name, body, expected = null) => run(name, async () => {
      const c = await browser.newContext(PHONE);
      if (expected) watch(c, expected);
      else watch(c, errors);
      const opened = await openPage(c);
      current = opened.screen;
      try {
        await body({ ...opened, context: c });
      } finally {
        await c.close();
      }
    });
    await fresh("touch: a double tap on Play, a dragging finger lifted beside another", async ({ screen: s }) => {
      await toBlockMain(s, base);
      await doubleTapPlay(s);
      await liftWithASecondFingerDown(s, o.levels);
    });
    await fresh("a progress code made by the desktop build is refused altered, merged once agreed and copied back the same; a refused clipboard is told",
      ({ context: c, screen: s }) => carryProgress(c, s, base, root, (name) => s.shot(o.shots, name)));
    await fresh("loading: a light loading screen with the downloads' share on a slow network",
      ({ screen: s }) => loadingScreenOnASlowNetwork(s, base));
    for (const what of ["WebAssembly", "canvas", "FontFace"]) {
      await fresh(`loading: without ${what} the page ${what === "FontFace" ? "plays in the browser's font" : "says what it lacks"}`,
        async ({ context: c, screen: s }) => {
          await unsupportedBrowser(c, s, base, what);
          if (what === "WebAssembly") await s.shot(o.shots, "17-no-webassembly");
        });
    }
    await fresh("leaving: Quit goes back to the page before the game", ({ screen: s }) => quitGoesBack(s, base));
    await fresh("leaving: Quit closes the installed app", ({ context: c, screen: s }) => quitClosesTheInstalledApp(c, s, base));
    await fresh("leaving: alone in a tab, Stay only, and Back on the block game goes to the selection",
      ({ context: c, screen: s }) => aloneInATab(c, s, base, { dir: o.shots, name: "18-quit-alone-in-a-tab" }));
    await fresh("the art rasters stay within 48 MiB and flat while popups zoom", async ({ context: c, screen: s }) => {
      await watchCanvases(c);
      await toBlockMain(s, base);
      await rastersStayBounded(s);
    });
    // The dailies: the page's puzzles of today are the desktop build's of the same date.
    await fresh("dailies: today's puzzles are the desktop build's of the same date",
      ({ context: c, screen: s }) => sameDailiesAsTheDesktop(c, s, base, o.game, (name) => s.shot(o.shots, name)));
    // Help from here: its answers' times and frames at four times slower processing.
    await fresh("help from here: the distances made by the solver's worker and taken in by slices of the frames",
      ({ context: c, screen: s }) => helpFromHere(c, s, base, (n) => s.shot(o.shots, n), figures));
    // The level files after the first picture: a scene asked for before them waits visibly.
    const refused = [];
    await fresh("late levels: a scene asked for before the level files are in waits, says so, and opens once they come",
      ({ context: c, screen: s }) => sceneWaitsForTheLevels(c, s, base, (name) => s.shot(o.shots, name)), refused);
    const unexpected = refused.filter((line) => !/503/.test(line));
    if (unexpected.length > 0) errors.push(...unexpected);
    await fresh("help from here: the slowest block level's opening with the help off, for its frames",
      ({ context: c, screen: s }) => blockLevelWithoutHelp(c, s, base, figures));
    // The worker's program refused: the page's console and the worker tell of the failed download.
    const noWorker = [];
    await fresh("help from here: a worker that cannot start says so once, and the answer still comes",
      ({ context: c, screen: s }) => helpWithoutTheWorker(c, s, base, figures), noWorker);
    if (noWorker.some((e) => !/Failed to load resource|ERR_FAILED|Failed to fetch|solver_worker/.test(e)))
      throw new Error(`unexpected errors without the worker: ${noWorker.join("; ")}`);
    await fresh("opening a block level: its first frames at four times slower processing",
      ({ context: c, screen: s }) => blockLevelOpening(c, s, base, figures));
    const provoked = [];
    await fresh("a damaged store is kept aside exactly under a time-stamped key",
      ({ context: c, screen: s }) => damagedStoreKept(c, s, base), provoked);
    await fresh("a damaged store that cannot be kept aside is not written over",
      ({ context: c, screen: s }) => damagedStoreLeftAlone(c, s, base), provoked);
  } catch (e) {
    failures.push(`${step}: ${e.stack || e}`);
    if (current) await current.shot(o.shots, "failed").catch(() => {});
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
  if (errors.length > 0) failures.push(`the browser reported errors:\n  ${errors.join("\n  ")}`);
  failures.push(...figures.report());
  failures.push(...speed.report());
  console.log(`screenshots in ${path.relative(process.cwd(), o.shots) || "."}: ${fs.readdirSync(o.shots).filter((f) => f.endsWith(".png")).sort().join(" ")}`);
  if (failures.length > 0) {
    for (const f of failures) console.error(`FAIL ${f}`);
    process.exit(1);
  }
  console.log("browser test passed");
}

const guard = setTimeout(() => {
  console.error("FAIL the browser test took more than 15 minutes");
  process.exit(1);
}, 15 * 60 * 1000);
guard.unref();
main().catch((e) => {
  console.error(`FAIL ${e.stack || e}`);
  process.exit(1);
});
