// The dailies in the browser: today's puzzle of each game, opened from its first screen, is the
// one the desktop build opens for the same date (the two logs' puzzle texts compared), and the
// clipboard takes the share text or says it refused.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { toBlockMain } from "./touch.mjs";

// Where the desktop build's panels put their controls at 540 by 960 (as the scripted run test
// finds them): the block main screen's and the ball home's Daily entries, and today's Play.
const DESKTOP = {
  block: { scene: "Game", daily: [172.5, 730] },
  ball: { scene: "Home", daily: [370, 636] },
  todaysPlay: [430, 162.5],
};

// The page's "[Daily] <game> <date> puzzle <text>" line, waiting for it.
async function dailyLine(page, game) {
  const start = `[Daily] ${game} `;
  await page.waitForFunction((s) => globalThis.ppPage.log.some((l) => l.text.startsWith(s) && l.text.includes(" puzzle ")), start, { timeout: 15000 });
  return page.evaluate((s) => globalThis.ppPage.log.map((l) => l.text).filter((t) => t.startsWith(s) && t.includes(" puzzle ")).pop(), start);
}

// Opens the daily panel from the first screen and plays today's (the topmost Play).
async function playToday(screen) {
  await screen.tapText("Daily");
  await screen.waitForText("Daily puzzles");
  await screen.waitForText("Play");
  const plays = (await screen.picture()).filter((e) => e.kind === "text" && e.name === "Play");
  plays.sort((a, b) => a.y - b.y);
  await screen.tap(plays[0]);
}

// The same line from the desktop program run headless on the date.
function desktopLine(program, game, date) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pp-daily-"));
  try {
    const d = DESKTOP[game];
    const script = `wait 1\nclick ${d.daily.join(" ")}\nwait 0.5\nclick ${DESKTOP.todaysPlay.join(" ")}\nwait 1\nquit\n`;
    fs.writeFileSync(path.join(dir, "daily.txt"), script);
    const run = spawnSync(program, ["--headless", "--frames", "600", "--scene", d.scene, "--date", date,
      "--data-dir", path.join(dir, "data"), "--script", path.join(dir, "daily.txt"), "--log", path.join(dir, "log.txt")],
    { encoding: "utf8" });
    if (run.status !== 0) throw new Error(`the desktop build exited with ${run.status}: ${run.stderr}`);
    const lines = fs.readFileSync(path.join(dir, "log.txt"), "utf8").split("\n");
    return lines.find((l) => l.includes(`[Daily] ${game} ${date} puzzle `)) || "";
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The page's clipboard takes a text, or keeps its refusal for the game to say in a toast.
async function clipboardAnswers(page) {
  const text = "Puzzle Pair block daily 2026-12-31: 17 moves (optimal 17), 3 stars, streak 1";
  const answer = await page.evaluate(async (t) => {
    const p = globalThis.ppPage;
    const asked = p.copyText(t);
    for (let i = 0; i < 100 && p.copied !== t && !p.copyRefused; ++i) await new Promise((r) => setTimeout(r, 20));
    return { asked, copied: p.copied === t, refused: p.copyRefused };
  }, text);
  if (!answer.asked || (!answer.copied && !answer.refused)) {
    throw new Error(`the page's clipboard neither took the share text nor refused it: ${JSON.stringify(answer)}`);
  }
  if (answer.copied && (await page.evaluate(() => navigator.clipboard.readText())) !== text) {
    throw new Error("the clipboard does not hold the share text the page says it copied");
  }
}

export async function sameDailiesAsTheDesktop(context, screen, base, program, shot) {
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: base });
  await toBlockMain(screen, base);
  await clipboardAnswers(screen.page);
  await shot("20-daily-entry");
  await playToday(screen);
  const block = await dailyLine(screen.page, "block");
  await screen.waitForText("DAILY");
  await shot("21-daily-block");
  await screen.page.reload();
  await screen.page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
  await screen.record();
  await screen.tapText("Ball Track");
  await screen.waitForText("Worlds");
  await playToday(screen);
  const ball = await dailyLine(screen.page, "ball");
  await screen.waitForText(/^Daily (Mon|Tue|Wed|Thu|Fri|Sat|Sun)$/);
  await shot("22-daily-ball");
  for (const [game, line] of [["block", block], ["ball", ball]]) {
    const date = line.split(" ")[2];
    const text = line.slice(line.indexOf(" puzzle ") + 8);
    const desktop = desktopLine(program, game, date);
    const desktopText = desktop.slice(desktop.indexOf(" puzzle ") + 8);
    if (!desktop || desktopText !== text) {
      throw new Error(`the ${game} daily of ${date} differs: the page opened ${text.slice(0, 120)}..., the desktop ${desktopText.slice(0, 120) || "nothing"}...`);
    }
  }
}
