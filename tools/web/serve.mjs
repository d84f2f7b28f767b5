#!/usr/bin/env node
// Serves the browser build from one folder: compressed when the browser accepts it, with the
// right types, revalidated on every load so a new build (and its service worker) is picked up,
// and never a file outside the folder. Run: node tools/web/serve.mjs [--root DIR] [--port N] [--lan]
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import zlib from "node:zlib";

export const DEFAULT_PORT = 8080;
const here = path.dirname(fileURLToPath(import.meta.url));
export const DEFAULT_ROOT = path.resolve(here, "../../build/web/site");

export const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".ttf": "font/ttf",
  ".woff2": "font/woff2",
  ".ogg": "audio/ogg",
  ".txt": "text/plain; charset=utf-8",
  ".md": "text/markdown; charset=utf-8",
};
// Already compressed formats gain nothing from another pass.
const COMPRESSIBLE = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm",
  ".data", ".svg", ".ico", ".ttf", ".txt", ".md"]);
const CACHE_LIMIT = 64 * 1024 * 1024;  // compressed bodies kept, in bytes

// What one client, and all of them together, may hold open, and how long a request's headers
// may take to arrive. A browser opens about six connections to a site; a half-sent request
// held open by the hundred would otherwise take every descriptor the server has.
export const LIMITS = Object.freeze({
  connections: 128,
  perClient: 24,
  headersSeconds: 4,
  idleSeconds: 30,  // a connection that moves no byte for this long is closed
});

// The file under root that a request path names, or null when it may not be served: a path that
// does not decode, a NUL or backslash, and any segment starting with a dot ("..", ".", hidden).
export function fileOf(root, urlPath) {
  let p;
  try {
    p = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (!p.startsWith("/") || p.includes("\0") || p.includes("\\")) return null;
  const segments = p.split("/").filter((s) => s !== "");
  if (segments.some((s) => s.startsWith("."))) return null;
  return {
    file: path.join(root, ...segments),
    directory: p.endsWith("/"),
    clean: "/" + segments.map(encodeURIComponent).join("/"),
  };
}

function within(root, real) {
  return real === root || real.startsWith(root + path.sep);
}

// The encoding to send: brotli, else gzip, when the client accepts it (q=0 refuses).
export function encodingFor(accept) {
  const offered = new Map();
  for (const part of String(accept || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    if (!name) continue;
    const q = params.map((s) => s.trim()).find((s) => s.startsWith("q="));
    offered.set(name, q ? Number(q.slice(2)) : 1);
  }
  const accepts = (name) => (offered.get(name) ?? offered.get("*") ?? 0) > 0;
  if (accepts("br")) return "br";
  if (accepts("gzip")) return "gzip";
  return null;
}

function compress(body, encoding) {
  if (encoding === "br") {
    return zlib.brotliCompressSync(body, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length,
      },
    });
  }
  return zlib.gzipSync(body, { level: 9 });
}

// An http.Server for the folder. `server.sent` counts the body bytes written (as sent, that is
// compressed), `server.requests` the requests answered; `onProblem` hears of refused paths and,
// once each time a cap is reached, of refused connections. `limits` replaces some of LIMITS.
export function createSiteServer(rootDir, { onProblem = () => {}, limits = {} } = {}) {
  const caps = { ...LIMITS, ...limits };
  const root = fs.realpathSync(rootDir);
  const compressed = new Map();  // "file|mtime|size|encoding" -> Buffer, oldest first
  let cachedBytes = 0;

  function remember(key, body) {
    compressed.set(key, body);
    cachedBytes += body.length;
    while (cachedBytes > CACHE_LIMIT && compressed.size > 1) {
      const [oldest, value] = compressed.entries().next().value;
      compressed.delete(oldest);
      cachedBytes -= value.length;
    }
  }

  function send(res, status, headers, body, head) {
    res.writeHead(status, { "X-Content-Type-Options": "nosniff", ...headers });
    if (body && !head) {
      server.sent += body.length;
      res.end(body);
    } else {
      res.end();
    }
  }

  function fail(res, status, text, head) {
    send(res, status, { "Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-store" },
      Buffer.from(text + "\n"), head);
  }

  async function answer(req, res) {
    const head = req.method === "HEAD";
    if (req.method !== "GET" && !head) {
      res.setHeader("Allow", "GET, HEAD");
      return fail(res, 405, "method not allowed", head);
    }
    let url;
    try {
      url = new URL(req.url, "http://localhost");
    } catch {
      return fail(res, 400, "bad request", head);
    }
    const named = fileOf(root, url.pathname);
    if (!named) {
      onProblem(`refused ${url.pathname}`);
      return fail(res, 404, "not found", head);
    }
    let real;
    let stat;
    try {
      real = await fs.promises.realpath(named.file);
      if (!within(root, real)) {
        onProblem(`refused ${url.pathname}: it leads out of the served folder`);
        return fail(res, 404, "not found", head);
      }
      stat = await fs.promises.stat(real);
      if (stat.isDirectory()) {
        // Relative addresses in the page need the folder's trailing slash.
        if (!named.directory) {
          // Built from the checked segments: "/.//host" must not become an address elsewhere.
          return send(res, 301, { Location: named.clean + "/" + url.search }, null, head);
        }
        real = await fs.promises.realpath(path.join(real, "index.html"));
        if (!within(root, real)) return fail(res, 404, "not found", head);
        stat = await fs.promises.stat(real);
      }
    } catch {
      return fail(res, 404, "not found", head);
    }
    if (!stat.isFile()) return fail(res, 404, "not found", head);

    const ext = path.extname(real).toLowerCase();
    const encoding = COMPRESSIBLE.has(ext) ? encodingFor(req.headers["accept-encoding"]) : null;
    // Every load asks again; an unchanged file costs a 304. One tag covers every encoding.
    const tag = `W/"${stat.size.toString(16)}-${Math.trunc(stat.mtimeMs).toString(16)}"`;
    const headers = {
      "Content-Type": TYPES[ext] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: tag,
      "Last-Modified": stat.mtime.toUTCString(),
    };
    if (COMPRESSIBLE.has(ext)) headers.Vary = "Accept-Encoding";
    const match = req.headers["if-none-match"];
    if (match && match.split(",").some((t) => t.trim() === tag || t.trim() === "*")) {
      return send(res, 304, headers, null, head);
    }
    let body = await fs.promises.readFile(real);
    if (encoding) {
      const key = `${real}|${stat.mtimeMs}|${stat.size}|${encoding}`;
      let packed = compressed.get(key);
      if (!packed) {
        packed = compress(body, encoding);
        remember(key, packed);
      }
      body = packed;
      headers["Content-Encoding"] = encoding;
    }
    headers["Content-Length"] = body.length;
    send(res, 200, headers, body, head);
  }

  const headersMs = caps.headersSeconds * 1000;
  const server = http.createServer({
    headersTimeout: headersMs,
    requestTimeout: Math.max(headersMs, caps.idleSeconds * 1000),
    // How often the deadlines are checked: they are kept to within an eighth.
    connectionsCheckingInterval: Math.max(100, headersMs / 8),
  }, (req, res) => {
    answer(req, res).catch((e) => {
      onProblem(`failed on ${req.url}: ${e.message}`);
      if (!res.headersSent) fail(res, 500, "server error", false);
      else res.destroy();
    });
  });
  server.sent = 0;
  server.requests = 0;
  server.on("request", () => { server.requests += 1; });
  server.setTimeout(caps.idleSeconds * 1000, (socket) => socket.destroy());

  // Past the cap in all, Node closes a new connection before anything reads it.
  server.maxConnections = caps.connections;
  let full = false;
  server.on("drop", () => {
    if (!full) onProblem(`refusing connections: ${caps.connections} are open`);
    full = true;
  });
  const open = new Map();  // client address -> connections open
  const over = new Set();  // clients refused since they were last under their cap
  server.on("connection", (socket) => {
    const client = socket.remoteAddress || "?";
    const count = (open.get(client) || 0) + 1;
    if (count > caps.perClient) {
      if (!over.has(client)) onProblem(`refusing connections from ${client}: ${caps.perClient} are open`);
      over.add(client);
      socket.destroy();
      return;
    }
    open.set(client, count);
    socket.once("close", () => {
      const left = open.get(client) - 1;
      if (left > 0) open.set(client, left);
      else open.delete(client);
      over.delete(client);
      full = false;
    });
  });
  return server;
}

// The machine's addresses a phone on the same network can reach.
export function lanAddresses() {
  const out = [];
  for (const list of Object.values(os.networkInterfaces())) {
    for (const a of list || []) {
      if (a.family === "IPv4" && !a.internal) out.push(a.address);
    }
  }
  return out;
}

function usage(message) {
  if (message) process.stderr.write(message + "\n");
  process.stderr.write(
    "usage: node tools/web/serve.mjs [--root DIR] [--port N] [--lan]\n" +
    `  --root DIR  the folder to serve (default ${path.relative(process.cwd(), DEFAULT_ROOT) || "."})\n` +
    `  --port N    the port (default ${DEFAULT_PORT})\n` +
    "  --lan       listen on every network of this machine, not only on 127.0.0.1, so a phone on\n" +
    "              the same network can open the game\n");
  process.exit(message ? 2 : 0);
}

function parseArgs(argv) {
  const options = { root: DEFAULT_ROOT, port: DEFAULT_PORT, lan: false };
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) usage(`${arg} needs a value`);
      return argv[++i];
    };
    if (arg === "--root") options.root = path.resolve(value());
    else if (arg === "--port") {
      const text = value();
      const port = Number(text);
      if (!/^\d+$/.test(text) || port > 65535) usage(`--port wants a number from 0 to 65535, not ${text}`);
      options.port = port;
    } else if (arg === "--lan") options.lan = true;
    else if (arg === "--help" || arg === "-h") usage();
    else usage(`unknown argument ${arg}`);
  }
  return options;
}

function main() {
  const options = parseArgs(process.argv.slice(2));
  if (!fs.existsSync(path.join(options.root, "index.html"))) {
    process.stderr.write(`${options.root} holds no index.html: build the browser version first (./play --web)\n`);
    process.exit(1);
  }
  const server = createSiteServer(options.root, {
    onProblem: (line) => process.stderr.write(line + "\n"),
  });
  server.on("error", (e) => {
    if (e.code === "EADDRINUSE") {
      process.stderr.write(`Port ${options.port} is taken; pass another with --port N\n`);
    } else {
      process.stderr.write(`Cannot serve: ${e.message}\n`);
    }
    process.exit(1);
  });
  const host = options.lan ? "0.0.0.0" : "127.0.0.1";
  server.listen(options.port, host, () => {
    const port = server.address().port;
    process.stdout.write(`Serving ${options.root}\nOpen http://127.0.0.1:${port}/\n`);
    if (options.lan) {
      const addresses = lanAddresses();
      for (const a of addresses) process.stdout.write(`On a phone on this network: http://${a}:${port}/\n`);
      if (addresses.length === 0) process.stdout.write("No network address found besides 127.0.0.1\n");
      process.stdout.write("Anyone on this network can open it while it runs.\n");
    }
    process.stdout.write("Ctrl+C stops it.\n");
  });
  for (const signal of ["SIGINT", "SIGTERM"]) {
    process.on(signal, () => {
      server.close();
      process.exit(0);
    });
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(fs.realpathSync(process.argv[1])).href) main();
