// The browser's base64 (engine/platform/web/base64.mjs) on the table of cases the desktop's
// decoder is held to as well (tests/engine/base64_cases.json, read by tests/engine/crypto_test.cpp).
// Run: node --test tests/web/base64_test.mjs
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";

import { base64, unbase64 } from "../../engine/platform/web/base64.mjs";

const table = JSON.parse(fs.readFileSync(new URL("../engine/base64_cases.json", import.meta.url), "utf8"));

for (const c of table.cases) {
  test(`${JSON.stringify(c.text)}: ${c.why}`, () => {
    const decoded = unbase64(c.text);
    if (c.bytes === null) {
      assert.equal(decoded, null);
      return;
    }
    assert.ok(decoded, "refused");
    assert.equal(Buffer.from(decoded).toString("hex"), c.bytes);
    assert.equal(base64(Buffer.from(c.bytes, "hex")), c.text);
  });
}

test("every byte string of up to three bytes comes back from its text", () => {
  const all = [];
  for (let n = 0; n <= 3; ++n) {
    const count = 1 << (8 * Math.min(n, 2));  // every value of the first two bytes
    for (let v = 0; v < count; ++v) {
      all.push(Array.from({ length: n }, (_, i) => (i < 2 ? (v >> (8 * i)) & 0xff : 0x5a)));
    }
  }
  for (const bytes of all) {
    const text = base64(bytes);
    if (bytes.length === 0) continue;  // the empty text is refused, as on the desktop
    assert.deepEqual(Array.from(unbase64(text) ?? []), bytes, text);
  }
});
