// The site server's rules on a small folder: types, compression, revalidation, the paths it
// must never serve (outside the folder by "..", encoded dots, backslashes, hidden files or a
// symbolic link), and its limits on connections and slow requests.
// Run: node --test tests/web/serve_test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import zlib from "node:zlib";

import { createSiteServer, LIMITS } from "../../tools/web/serve.mjs";

let top;
let port;
let server;
const problems = [];
const INDEX = "<!doctype html><title>t</title>" + "x".repeat(2000);

before(async () => {
  // top/site is served; top/secret.txt lies beside it.
  top = fs.mkdtempSync(path.join(os.tmpdir(), "pp-serve-"));
  const site = path.join(top, "site");
  fs.mkdirSync(path.join(site, "art"), { recursive: true });
  fs.writeFileSync(path.join(top, "secret.txt"), "secret");
  fs.writeFileSync(path.join(site, "index.html"), INDEX);
  fs.writeFileSync(path.join(site, "app.wasm"), Buffer.alloc(4000, 7));
  fs.writeFileSync(path.join(site, "manifest.webmanifest"), "{}");
  fs.writeFileSync(path.join(site, "boot.js"), "var a = 1;");
  fs.writeFileSync(path.join(site, "art", "a.svg"), "<svg/>");
  fs.writeFileSync(path.join(site, "font.ttf"), Buffer.alloc(100, 1));
  fs.writeFileSync(path.join(site, "font.woff2"), Buffer.alloc(3000, 3));
  fs.writeFileSync(path.join(site, "music.ogg"), Buffer.alloc(3000, 2));
  fs.writeFileSync(path.join(site, ".hidden"), "hidden");
  fs.symlinkSync(path.join(top, "secret.txt"), path.join(site, "out.txt"));
  fs.symlinkSync(top, path.join(site, "up"));
  fs.symlinkSync(path.join(site, "boot.js"), path.join(site, "alias.js"));
  server = createSiteServer(site, { onProblem: (line) => problems.push(line) });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  port = server.address().port;
});

after(() => {
  server.close();
  fs.rmSync(top, { recursive: true, force: true });
});

// One request with the path sent exactly as written.
function get(rawPath, { method = "GET", headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: "127.0.0.1", port, path: rawPath, method, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", reject);
    req.end();
  });
}

describe("types", () => {
  const cases = [
    ["/", "text/html; charset=utf-8"],
    ["/app.wasm", "application/wasm"],
    ["/manifest.webmanifest", "application/manifest+json; charset=utf-8"],
    ["/boot.js", "text/javascript; charset=utf-8"],
    ["/art/a.svg", "image/svg+xml"],
    ["/font.ttf", "font/ttf"],
    ["/font.woff2", "font/woff2"],
    ["/music.ogg", "audio/ogg"],
  ];
  for (const [p, type] of cases) {
    test(p, async () => {
      const r = await get(p);
      assert.equal(r.status, 200);
      assert.equal(r.headers["content-type"], type);
      assert.equal(r.headers["x-content-type-options"], "nosniff");
    });
  }
});

describe("compression", () => {
  const cases = [
    { name: "brotli when offered", path: "/", accept: "gzip, deflate, br", encoding: "br" },
    { name: "gzip without brotli", path: "/app.wasm", accept: "gzip", encoding: "gzip" },
    { name: "brotli refused by q=0", path: "/", accept: "br;q=0, gzip", encoding: "gzip" },
    { name: "none when nothing is offered", path: "/", accept: "", encoding: undefined },
    { name: "never for Ogg", path: "/music.ogg", accept: "br, gzip", encoding: undefined },
    { name: "never for WOFF2 (compressed already)", path: "/font.woff2", accept: "br, gzip", encoding: undefined },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const r = await get(c.path, { headers: { "accept-encoding": c.accept } });
      assert.equal(r.status, 200);
      assert.equal(r.headers["content-encoding"], c.encoding);
      assert.equal(Number(r.headers["content-length"]), r.body.length);
      const plain = c.encoding === "br" ? zlib.brotliDecompressSync(r.body)
        : c.encoding === "gzip" ? zlib.gunzipSync(r.body) : r.body;
      const file = c.path === "/" ? "index.html" : c.path.slice(1);
      assert.deepEqual(plain, fs.readFileSync(path.join(top, "site", file)));
    });
  }
});

test("an unchanged file is a 304 on revalidation, and every load revalidates", async () => {
  const first = await get("/boot.js");
  assert.equal(first.headers["cache-control"], "no-cache");
  assert.ok(first.headers.etag);
  const again = await get("/boot.js", { headers: { "if-none-match": first.headers.etag } });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
});

test("HEAD sends no body; other methods are refused", async () => {
  const head = await get("/boot.js", { method: "HEAD" });
  assert.equal(head.status, 200);
  assert.equal(head.body.length, 0);
  assert.equal((await get("/boot.js", { method: "POST" })).status, 405);
});

describe("paths never served", () => {
  const cases = [
    "/../secret.txt",
    "/%2e%2e/secret.txt",
    "/art/..%2f..%2fsecret.txt",
    "/art%2f..%2f..%2fsecret.txt",
    "/..%5csecret.txt",
    "/.hidden",
    "/%2ehidden",
    "/boot.js%00.html",
    "/%E0%A4%A",
    "/out.txt",
    "/up/secret.txt",
  ];
  for (const p of cases) {
    test(p, async () => {
      const r = await get(p);
      assert.equal(r.status, 404, `${p} gave ${r.status}`);
      assert.ok(!r.body.toString().includes("secret") && !r.body.toString().includes("hidden"));
    });
  }
  test("a link that stays inside the folder is served", async () => {
    const r = await get("/alias.js");
    assert.equal(r.status, 200);
    assert.equal(r.body.toString(), "var a = 1;");
  });
});

describe("folders", () => {
  test("a folder without its slash is sent to the address with it", async () => {
    const r = await get("/art");
    assert.equal(r.status, 301);
    assert.equal(r.headers.location, "/art/");
  });
  test("a redirect never names another host", async () => {
    const r = await get("/.//art");
    assert.equal(r.status, 301);
    assert.equal(r.headers.location, "/art/");
  });
  test("a folder without index.html is not listed", async () => {
    assert.equal((await get("/art/")).status, 404);
  });
});

test("the bytes sent are counted as sent, compressed", async () => {
  const before = server.sent;
  const r = await get("/", { headers: { "accept-encoding": "br" } });
  assert.equal(server.sent - before, r.body.length);
  assert.ok(r.body.length < INDEX.length);
});

describe("limits", () => {
  // A server of its own with the shipped limits, so the held connections disturb no other test.
  let limited;
  let limitedPort;
  const refusals = [];
  const held = [];

  before(async () => {
    limited = createSiteServer(path.join(top, "site"), { onProblem: (line) => refusals.push(line) });
    await new Promise((ok) => limited.listen(0, "127.0.0.1", ok));
    limitedPort = limited.address().port;
  });
  after(() => {
    for (const s of held) s.destroy();
    limited.close();
  });

  // A connection from one of the loopback addresses (each a client of its own) that sends the
  // start of a request and no more; resolves once connected. `gone` settles when the server
  // closes it, with the milliseconds that took.
  function halfOpen(from) {
    return new Promise((resolve) => {
      const started = Date.now();
      const socket = net.connect({ host: "127.0.0.1", port: limitedPort, localAddress: from });
      socket.gone = new Promise((done) => socket.on("close", () => done(Date.now() - started)));
      socket.on("error", () => {});
      socket.resume();  // read what the server sends, so its close is seen
      socket.on("connect", () => {
        socket.write("GET / HTTP/1.1\r\nHost: localhost\r\n");
        resolve(socket);
      });
      socket.on("close", () => resolve(socket));
      held.push(socket);
    });
  }
  const within = (promise, ms) =>
    Promise.race([promise, new Promise((ok) => setTimeout(() => ok(null), ms))]);

  function answered(from) {
    return new Promise((resolve, reject) => {
      const req = http.request({ host: "127.0.0.1", port: limitedPort, path: "/boot.js", localAddress: from,
        agent: false }, (res) => {
        res.resume();
        res.on("end", () => resolve(res.statusCode));
      });
      req.on("error", reject);
      req.end();
    });
  }

  test("the limits are a few seconds and a few dozen connections", () => {
    assert.ok(LIMITS.headersSeconds >= 2 && LIMITS.headersSeconds <= 5, `${LIMITS.headersSeconds} s`);
    assert.ok(LIMITS.perClient >= 12 && LIMITS.perClient < LIMITS.connections);
    assert.ok(LIMITS.connections <= 200);
  });

  test("a client holding its share is refused more, and other clients are still answered", async () => {
    const mine = [];
    for (let i = 0; i < LIMITS.perClient; ++i) mine.push(await halfOpen("127.0.0.2"));
    const extra = await halfOpen("127.0.0.2");
    assert.notEqual(await within(extra.gone, 1000), null, "the connection past the cap stays open");
    for (const s of mine) assert.equal(await within(s.gone, 0), null, "a connection within the cap was closed");
    assert.equal(await answered("127.0.0.1"), 200);
    assert.equal(refusals.filter((l) => l.includes("127.0.0.2")).length, 1, refusals.join("\n"));
    for (const s of mine) s.destroy();
    await Promise.all(mine.map((s) => s.gone));
  });

  test("past the cap in all a new connection is refused, and once some close others get in", async () => {
    const all = [];
    // Spread over many clients, each within its own share.
    for (let i = 0; all.length < LIMITS.connections; ++i) {
      all.push(await halfOpen(`127.0.1.${1 + (i % 200)}`));
    }
    const extra = await halfOpen("127.0.2.1");
    assert.notEqual(await within(extra.gone, 1000), null, "the connection past the cap stays open");
    for (const s of all.splice(0, 4)) {
      s.destroy();
      await s.gone;
    }
    assert.equal(await answered("127.0.2.1"), 200);
    for (const s of all) s.destroy();
    await Promise.all(all.map((s) => s.gone));
  });

  describe("a request whose headers do not arrive in time is closed", { concurrency: true }, () => {
    const slack = 1500;  // the server checks its deadlines several times per limit
    const limitMs = () => LIMITS.headersSeconds * 1000;
    test("half sent, then nothing", { timeout: 15000 }, async () => {
      const s = await halfOpen("127.0.3.1");
      const ms = await within(s.gone, limitMs() + slack);
      assert.notEqual(ms, null, `still open after ${limitMs() + slack} ms`);
      assert.ok(ms >= limitMs() - 100, `closed after ${ms} ms`);
    });
    test("one byte at a time, never finished", { timeout: 15000 }, async () => {
      const s = await halfOpen("127.0.3.2");
      const drip = setInterval(() => s.writable && s.write("X"), 300);
      const ms = await within(s.gone, limitMs() + slack);
      clearInterval(drip);
      assert.notEqual(ms, null, `still open after ${limitMs() + slack} ms`);
    });
  });
});
