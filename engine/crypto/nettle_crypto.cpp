// The crypto primitives through Nettle (the desktop build): small, and ready at once, where
// OpenSSL read its configuration and set up its providers at the first use (a millisecond and
// three megabytes at every start).
#include <nettle/base64.h>
#include <nettle/gcm.h>
#include <nettle/hkdf.h>
#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <string.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>

#include "engine/crypto/crypto.h"

namespace eng::crypto {

namespace {

const uint8_t* bytes(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// A character's value in the standard base64 alphabet, or -1.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// GCM over AES-256 with the key and nonce set, wiped when it goes.
struct Gcm {
    gcm_aes256_ctx ctx{};
    Gcm(const Digest& key, std::span<const unsigned char> nonce) {
        gcm_aes256_set_key(&ctx, key.data());
        gcm_aes256_set_iv(&ctx, nonce.size(), nonce.data());
    }
    ~Gcm() { explicit_bzero(&ctx, sizeof ctx); }
    Gcm(const Gcm&) = delete;
    Gcm& operator=(const Gcm&) = delete;
};

static_assert(kTagSize == GCM_DIGEST_SIZE && sizeof(Digest) == SHA256_DIGEST_SIZE);

}  // namespace

Digest hmacSha256(std::span<const unsigned char> key, std::string_view data) {
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, key.size(), key.data());
    hmac_sha256_update(&ctx, data.size(), bytes(data));
    Digest out{};
    hmac_sha256_digest(&ctx, out.size(), out.data());
    explicit_bzero(&ctx, sizeof ctx);
    return out;
}

std::optional<Digest> hkdfSha256(std::string_view secret, std::span<const unsigned char> salt,
                                 std::string_view info) {
    // Extract: the pseudorandom key is the HMAC of the secret under the salt; expand: under it.
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, salt.size(), salt.data());
    Digest prk{};
    hkdf_extract(&ctx, reinterpret_cast<nettle_hash_update_func*>(hmac_sha256_update),
                 reinterpret_cast<nettle_hash_digest_func*>(hmac_sha256_digest), prk.size(),
                 secret.size(), bytes(secret), prk.data());
    hmac_sha256_set_key(&ctx, prk.size(), prk.data());
    Digest key{};
    hkdf_expand(&ctx, reinterpret_cast<nettle_hash_update_func*>(hmac_sha256_update),
                reinterpret_cast<nettle_hash_digest_func*>(hmac_sha256_digest), key.size(),
                info.size(), bytes(info), key.size(), key.data());
    explicit_bzero(&ctx, sizeof ctx);
    cleanse(prk);
    return key;
}

bool randomBytes(std::span<unsigned char> out) {
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::optional<Bytes> sealAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                std::string_view plain) {
    if (nonce.size() != kNonceSize) return std::nullopt;
    Gcm gcm(key, nonce);
    Bytes out(plain.size() + kTagSize);
    gcm_aes256_encrypt(&gcm.ctx, plain.size(), out.data(), bytes(plain));
    gcm_aes256_digest(&gcm.ctx, kTagSize, out.data() + plain.size());
    return out;
}

std::optional<std::string> openAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                      std::span<const unsigned char> sealed) {
    if (nonce.size() != kNonceSize || sealed.size() < kTagSize) return std::nullopt;
    const size_t bodySize = sealed.size() - kTagSize;
    Gcm gcm(key, nonce);
    std::string plain(bodySize, '\0');
    gcm_aes256_decrypt(&gcm.ctx, bodySize, reinterpret_cast<uint8_t*>(plain.data()), sealed.data());
    unsigned char tag[kTagSize];
    gcm_aes256_digest(&gcm.ctx, kTagSize, tag);
    if (!memeql_sec(tag, sealed.data() + bodySize, kTagSize)) {
        // Nothing of a text that failed its check leaves here.
        explicit_bzero(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

void cleanse(std::span<unsigned char> secret) { explicit_bzero(secret.data(), secret.size()); }

std::string base64(std::span<const unsigned char> data) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(out.data(), data.size(), data.data());
    return out;
}

std::optional<Bytes> unbase64(std::string_view text) {
    // As strict as the browser's decoder (engine/platform/web/base64.mjs): Nettle's decoder
    // alone would also take blanks and a text that ends early.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    const size_t pad = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view body = text.substr(0, text.size() - pad);
    if (!std::ranges::all_of(body, [](char c) { return sextet(c) >= 0; })) return std::nullopt;
    // The bits past the last byte are zero, so each byte string has one text.
    if (pad > 0 && (sextet(body.back()) & (pad == 2 ? 0x0f : 0x03)) != 0) return std::nullopt;
    Bytes out(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t n = out.size();
    if (!base64_decode_update(&ctx, &n, out.data(), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(n);
    return out;
}

}  // namespace eng::crypto
