// The crypto the browser build calls (engine/platform/web/web_crypto.cpp), from audited,
// synchronous implementations, and base64 of our own; bundled into the page as globalThis.ppCrypto.
import { gcm } from "@noble/ciphers/aes.js";
import { hkdf } from "@noble/hashes/hkdf.js";
import { hmac } from "@noble/hashes/hmac.js";
import { sha256 } from "@noble/hashes/sha2.js";

import { base64, unbase64 } from "./base64.mjs";

globalThis.ppCrypto = {
  hmacSha256: (key, data) => hmac(sha256, key, data),
  hkdfSha256: (secret, salt, info, length) => hkdf(sha256, secret, salt, info, length),
  aesGcm: (key, nonce) => gcm(key, nonce),
  base64,
  unbase64,
};
