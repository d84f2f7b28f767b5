// The crypto primitives in the browser: the page's bundle of audited JavaScript implementations
// (engine/platform/web/crypto_bundle.mjs), and the browser's secure generator.
#include <emscripten.h>

#include <algorithm>

#include "engine/crypto/crypto.h"

namespace eng::crypto {

namespace {

// clang-format off
// Each call writes its result to `out` and returns its length, or -1 when it failed.
EM_JS(int, pp_hmac_sha256,
      (const unsigned char* key, int keyLen, const char* data, int dataLen, unsigned char* out), {
          var mac = globalThis.ppCrypto.hmacSha256(HEAPU8.slice(key, key + keyLen),
                                                   HEAPU8.slice(data, data + dataLen));
          HEAPU8.set(mac, out);
          return mac.length;
      });

// The secret, salt and info go over with their lengths, so they may hold zero bytes. The result is
// 32 bytes long, so out must have room for 32.
EM_JS(int, pp_hkdf_sha256,
      (const char* secret, int secretLen, const unsigned char* salt, int saltLen, const char* info,
       int infoLen, unsigned char* out),
      {
          try {
              // slice copies each input out of the program's memory, so the page's code works on
              // arrays of its own and not on views into the heap.
              var key = globalThis.ppCrypto.hkdfSha256(HEAPU8.slice(secret, secret + secretLen),
                                                       HEAPU8.slice(salt, salt + saltLen),
                                                       HEAPU8.slice(info, info + infoLen), 32);
              HEAPU8.set(key, out);
              return key.length;
          } catch (e) {
              return -1;
          }
      });

EM_JS(int, pp_random_bytes, (unsigned char* out, int n), {
    try {
        // subarray is a view, so the generator fills the program's memory in place; slice would
        // fill a copy and leave out untouched. The browser throws when asked for more than 65536
        // bytes in one call, which comes back as -1.
        crypto.getRandomValues(HEAPU8.subarray(out, out + n));
        return n;
    } catch (e) {
        return -1;
    }
});

// One entry serves both directions: with seal set, input is plain text and the result is longer by
// the tag; with 0, input is cipher text with its tag and the result is shorter by it. Key and
// nonce are read at fixed lengths, 32 and 12 bytes, whatever the caller holds, so the nonce's size
// has to be checked before the call.
EM_JS(int, pp_aes_gcm,
      (int seal, const unsigned char* key, const unsigned char* nonce, const unsigned char* input,
       int inputLen, unsigned char* out),
      {
          try {
              var gcm = globalThis.ppCrypto.aesGcm(HEAPU8.slice(key, key + 32),
                                                   HEAPU8.slice(nonce, nonce + 12));
              var data = HEAPU8.slice(input, input + inputLen);
              var result = seal ? gcm.encrypt(data) : gcm.decrypt(data);
              // Reached only when the cipher did not throw, so after a failed decrypt out still
              // holds what it held before.
              HEAPU8.set(result, out);
              return result.length;
          } catch (e) {
              return -1;  // a tag that does not match throws
          }
      });

// Base64 text is ASCII, so each character is one byte. No terminator is written; the caller cuts
// its buffer to the returned length.
EM_JS(int, pp_base64, (const unsigned char* data, int n, char* out), {
    var b = globalThis.ppCrypto.base64(HEAPU8.subarray(data, data + n));
    for (var k = 0; k < b.length; ++k) HEAPU8[out + k] = b.charCodeAt(k);
    return b.length;
});

// Strict, by the same rules as the desktop's decoder (engine/platform/web/base64.mjs).
EM_JS(int, pp_unbase64, (const char* text, int n, unsigned char* out), {
    var s = "";
    for (var i = 0; i < n; ++i) s += String.fromCharCode(HEAPU8[text + i]);
    var bytes = globalThis.ppCrypto.unbase64(s);
    if (!bytes) return -1;
    HEAPU8.set(bytes, out);
    return bytes.length;
});
// clang-format on

int len(size_t n) { return static_cast<int>(n); }

}  // namespace

Digest hmacSha256(std::span<const unsigned char> key, std::string_view data) {
    Digest out{};
    pp_hmac_sha256(key.data(), len(key.size()), data.data(), len(data.size()), out.data());
    return out;
}

// Succeeds only when the page reports exactly a digest's worth of bytes. The -1 of a failure can
// never equal that, so one comparison covers both a throw and a wrong length.
std::optional<Digest> hkdfSha256(std::string_view secret, std::span<const unsigned char> salt,
                                 std::string_view info) {
    Digest key{};
    if (pp_hkdf_sha256(secret.data(), len(secret.size()), salt.data(), len(salt.size()),
                       info.data(), len(info.size()), key.data()) != len(key.size()))
        return std::nullopt;
    return key;
}

// True only when the whole span was filled; an empty span compares 0 with 0 and succeeds. On false
// the bytes are not random and must not be used.
bool randomBytes(std::span<unsigned char> out) {
    return pp_random_bytes(out.data(), len(out.size())) == len(out.size());
}

// The caller chooses the nonce and must not use the same one twice with the same key, as AES-GCM
// loses its protection then. The nonce is not part of the result, so the caller also has to keep
// it for openAesGcm.
std::optional<Bytes> sealAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                std::string_view plain) {
    if (nonce.size() != kNonceSize) return std::nullopt;
    Bytes out(plain.size() + kTagSize);
    const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
    if (pp_aes_gcm(1, key.data(), nonce.data(), in, len(plain.size()), out.data()) !=
        len(out.size()))
        return std::nullopt;
    return out;
}

// Undoes sealAesGcm, given the same key and nonce. A changed byte, a wrong key or a wrong nonce
// ends as nullopt, with no partial text handed out.
std::optional<std::string> openAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                      std::span<const unsigned char> sealed) {
    // The size check must come before the subtraction below, which would wrap round to a huge size
    // for input shorter than a tag. Input of exactly a tag's length passes and opens to an empty
    // string.
    if (nonce.size() != kNonceSize || sealed.size() < kTagSize) return std::nullopt;
    std::string plain(sealed.size() - kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (pp_aes_gcm(0, key.data(), nonce.data(), sealed.data(), len(sealed.size()), out) !=
        len(plain.size()))
        return std::nullopt;
    return plain;
}

void cleanse(std::span<unsigned char> secret) {
    // A volatile write the optimiser may not drop.
    volatile unsigned char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i) p[i] = 0;
}

std::string base64(std::span<const unsigned char> data) {
    // Four characters for each group of three bytes, the last group rounded up: 4 bytes give (4 +
    // 2) / 3 = 2 groups, so 8 characters.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    const int n = pp_base64(data.data(), len(data.size()), out.data());
    out.resize(static_cast<size_t>(std::max(n, 0)));
    return out;
}

// The buffer is sized up and then cut to what was decoded: 8 characters give room for 6 bytes, and
// if the last two are padding, 4 remain.
std::optional<Bytes> unbase64(std::string_view text) {
    // Room for what any text of this length decodes to; the decoder has the rules.
    Bytes out((text.size() + 3) / 4 * 3);
    const int n = pp_unbase64(text.data(), len(text.size()), out.data());
    // Only a negative count is a refusal; 0 passes and gives empty Bytes.
    if (n < 0) return std::nullopt;
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace eng::crypto
