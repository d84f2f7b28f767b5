// Standard base64 for the browser build, as strict as the desktop's decoder
// (engine/crypto/openssl_crypto.cpp): the standard alphabet, a length that is a multiple of
// four, padding only to end the last group, the bits past the last byte zero, nothing else (no
// blanks, no line breaks). So every byte string has exactly one text, on both builds; the cases
// both are held to are in tests/engine/base64_cases.json.

// Whole groups, then a last group of one byte (its second character uses only its top two
// bits) or of two bytes (its third character only its top four).
const STRICT =
  /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/][AQgw]==|[A-Za-z0-9+/]{2}[AEIMQUYcgkosw048]=)?$/;

// The text of the bytes (an array of numbers 0-255 or a Uint8Array).
export function base64(bytes) {
  let s = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    s += String.fromCharCode.apply(null, Array.from(bytes.slice(i, i + 0x8000)));
  }
  return btoa(s);
}

// The bytes of a text as a Uint8Array, or null when it is not strict base64; an empty text is
// refused as the desktop's decoder refuses it.
export function unbase64(text) {
  if (typeof text !== "string" || text === "" || !STRICT.test(text)) return null;
  const bin = atob(text);
  const out = new Uint8Array(bin.length);
  for (let k = 0; k < bin.length; ++k) out[k] = bin.charCodeAt(k);
  return out;
}
