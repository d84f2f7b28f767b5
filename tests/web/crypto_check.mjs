// The page's crypto bundle against Node's OpenSSL on fixed inputs: HMAC-SHA-256, HKDF-SHA-256
// and AES-256-GCM (sealing, opening, and refusing a changed tag). Returns the problems found.
import crypto from "node:crypto";

function bytes(n, seed) {
  return Array.from({ length: n }, (_, i) => (i * 31 + seed * 7 + (i >> 3)) & 0xff);
}
const text = (s) => Array.from(Buffer.from(s, "utf8"));
const hex = (a) => Buffer.from(a).toString("hex");

const HMAC_CASES = [
  { name: "empty key and data", key: [], data: [] },
  { name: "short key", key: text("key"), data: text("The quick brown fox jumps over the lazy dog") },
  { name: "key longer than a block", key: bytes(100, 1), data: bytes(1000, 2) },
  { name: "store-sized key", key: bytes(32, 3), data: text("coins\u00e9=10") },
];
const HKDF_CASES = [
  { name: "no salt", secret: text("puzzlepair"), salt: [], info: text("prefs") },
  { name: "salted", secret: bytes(40, 4), salt: bytes(16, 5), info: bytes(9, 6) },
];
const GCM_CASES = [
  { name: "nothing sealed", key: bytes(32, 7), nonce: bytes(12, 8), plain: [] },
  { name: "one byte", key: bytes(32, 9), nonce: bytes(12, 10), plain: [0x41] },
  { name: "a long text", key: bytes(32, 11), nonce: bytes(12, 12), plain: bytes(1000, 13) },
];

export async function checkCrypto(page) {
  const problems = [];
  const inPage = await page.evaluate(({ hmacs, hkdfs, gcms }) => {
    const u8 = (a) => new Uint8Array(a);
    const c = globalThis.ppCrypto;
    return {
      hmac: hmacs.map((k) => Array.from(c.hmacSha256(u8(k.key), u8(k.data)))),
      hkdf: hkdfs.map((k) => Array.from(c.hkdfSha256(u8(k.secret), u8(k.salt), u8(k.info), 32))),
      gcm: gcms.map((k) => {
        const sealed = c.aesGcm(u8(k.key), u8(k.nonce)).encrypt(u8(k.plain));
        const opened = Array.from(c.aesGcm(u8(k.key), u8(k.nonce)).decrypt(sealed));
        const bent = sealed.slice();
        bent[bent.length - 1] ^= 1;
        let refused = false;
        try {
          c.aesGcm(u8(k.key), u8(k.nonce)).decrypt(bent);
        } catch {
          refused = true;
        }
        return { sealed: Array.from(sealed), opened, refused };
      }),
    };
  }, { hmacs: HMAC_CASES, hkdfs: HKDF_CASES, gcms: GCM_CASES });

  HMAC_CASES.forEach((k, i) => {
    const want = crypto.createHmac("sha256", Buffer.from(k.key)).update(Buffer.from(k.data)).digest("hex");
    if (hex(inPage.hmac[i]) !== want) problems.push(`HMAC-SHA-256 (${k.name}): page ${hex(inPage.hmac[i])}, Node ${want}`);
  });
  HKDF_CASES.forEach((k, i) => {
    const want = Buffer.from(crypto.hkdfSync("sha256", Buffer.from(k.secret), Buffer.from(k.salt),
      Buffer.from(k.info), 32)).toString("hex");
    if (hex(inPage.hkdf[i]) !== want) problems.push(`HKDF-SHA-256 (${k.name}): page ${hex(inPage.hkdf[i])}, Node ${want}`);
  });
  GCM_CASES.forEach((k, i) => {
    const cipher = crypto.createCipheriv("aes-256-gcm", Buffer.from(k.key), Buffer.from(k.nonce));
    const want = Buffer.concat([cipher.update(Buffer.from(k.plain)), cipher.final(), cipher.getAuthTag()]).toString("hex");
    const got = inPage.gcm[i];
    if (hex(got.sealed) !== want) problems.push(`AES-256-GCM seal (${k.name}): page ${hex(got.sealed)}, Node ${want}`);
    if (hex(got.opened) !== hex(k.plain)) problems.push(`AES-256-GCM open (${k.name}) gave other bytes`);
    if (!got.refused) problems.push(`AES-256-GCM (${k.name}) opened a text whose tag was changed`);
  });
  return problems;
}
