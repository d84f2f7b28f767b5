// Progress carried between builds: the page takes the code the desktop build made of a record
// (tests/shell/progress_code_fixture.json), refuses it altered, merges it once agreed, and then
// copies the very same code of what it stores, which the desktop test reads back; a clipboard that
// refuses says so in a toast. The browser
// is asked to keep the store once a level result is stored, and the settings say its answer.
import fs from "node:fs";
import path from "node:path";

function paste(page, text) {
  return page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData("text/plain", t);
    window.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data }));
  }, text);
}

async function enter(screen, code) {
  await screen.tapText("Enter progress code");
  await screen.tap(await screen.waitForText("Tap here, then paste the code"));
  await paste(screen.page, code);
  await screen.frame(3);
  await screen.tapText("Check");
}

export async function carryProgress(context, screen, base, root, shot) {
  const fixture = JSON.parse(fs.readFileSync(path.join(root, "tests/shell/progress_code_fixture.json"), "utf8"));
  const { page } = screen;
  await page.goto(base);
  await page.waitForFunction(() => globalThis.ppPage && globalThis.ppPage.firstFrameMs !== null, null, { timeout: 30000 });
  await screen.record();
  await screen.tapText("Accept");
  await screen.waitTextGone("Accept");
  await screen.tap(await screen.waitForArt("icon_settings"));
  await screen.waitForText("Copy progress code");
  await screen.waitForText(/browser is asked to keep/);
  // A browser that refuses the clipboard answers later; a toast says so, and never "copied".
  await page.evaluate(() => {
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = () => Promise.reject(new DOMException("refused", "NotAllowedError"));
    globalThis.ppRestoreClipboard = () => { navigator.clipboard.writeText = write; };
  });
  await screen.tapText("Copy progress code");
  await screen.waitForText("The clipboard refused the progress code");
  if ((await screen.texts()).includes("Progress code copied")) throw new Error("a refused copy was told as copied");
  await page.evaluate(() => globalThis.ppRestoreClipboard());
  await screen.waitTextGone("The clipboard refused the progress code");

  // One character changed: refused with its reason, nothing merged.
  const code = fixture.code;
  const at = Math.floor(code.length / 2);
  const altered = code.slice(0, at) + (code[at] === "A" ? "B" : "A") + code.slice(at + 1);
  await enter(screen, altered);
  await screen.waitForText(/^This code is incomplete or was changed/);
  if ((await screen.texts()).includes("Merge this progress?")) throw new Error("an altered code was offered for merging");
  await shot("19-progress-code-refused");
  await screen.tapText("Cancel");
  await screen.waitTextGone("Check");

  await enter(screen, code);
  await screen.waitForText("Merge this progress?");
  await screen.waitForText("Block level stars: 0 -> 5");
  await shot("20-progress-code-merge");
  await screen.tapText("Merge");
  await screen.waitForText("Progress merged");

  // The store now holds the record and nothing else of progress: its code is the desktop's.
  await page.evaluate(() => { globalThis.ppPage.copied = null; });
  await screen.tapText("Copy progress code");
  await page.waitForFunction(() => globalThis.ppPage.copied !== null || globalThis.ppPage.copyRefused, null, { timeout: 10000 });
  const copied = await page.evaluate(() => globalThis.ppPage.copied);
  if (copied !== code) throw new Error(`the page's code of the merged record differs from the desktop's:\n  ${copied}\n  ${code}`);

  // The merge stored level results, so the browser was asked to keep the store.
  await screen.waitForText(/kept on this device|may clear your progress/);
  const kept = await page.evaluate(() => globalThis.ppPage.storageKept);
  if (kept !== "kept" && kept !== "not kept") throw new Error(`the browser's answer on keeping the store is ${kept}`);
}
