// The crypto primitives through OpenSSL (the desktop build).
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "engine/crypto/crypto.h"

namespace eng::crypto {

namespace {

// Deleters for unique_ptr, so that every early return below frees its OpenSSL context.
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// A view of the same memory, not a copy: the pointer is good only as long as the text behind it.
const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// A character's value in the standard base64 alphabet, or -1.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Padding lands here as well, which unbase64 relies on to reject a '=' left inside the body.
    return -1;
}

}  // namespace

Digest hmacSha256(std::span<const unsigned char> key, std::string_view data) {
    Digest out{};
    unsigned int outLen = 0;
    // The one-shot call writes the 32 bytes of a SHA-256 digest, exactly the size of out.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes(data), data.size(),
         out.data(), &outLen);
    return out;
}

std::optional<Digest> hkdfSha256(std::string_view secret, std::span<const unsigned char> salt,
                                 std::string_view info) {
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    if (!ctx) return std::nullopt;
    Digest key{};
    // Goes in as the room in key and comes back as the number of bytes derived, hence the
    // comparison at the end of the chain.
    size_t len = key.size();
    // The order matters: init must come before the parameters, and derive after all of them. These
    // calls report failure as zero or a negative number, so each is tested with <= 0. No mode is
    // set, which leaves OpenSSL's default of extract followed by expand.
    if (EVP_PKEY_derive_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), salt.data(), static_cast<int>(salt.size())) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), bytes(secret), static_cast<int>(secret.size())) <=
            0 ||
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), bytes(info), static_cast<int>(info.size())) <= 0 ||
        EVP_PKEY_derive(ctx.get(), key.data(), &len) <= 0 || len != key.size())
        return std::nullopt;
    return key;
}

bool randomBytes(std::span<unsigned char> out) {
    // RAND_bytes returns 1 only on success; both 0 and -1 mean failure.
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::optional<Bytes> sealAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                std::string_view plain) {
    // One buffer holds the ciphertext and then the tag: GCM does not pad, so 5 bytes of text give
    // 5 + 16 = 21.
    Bytes out(plain.size() + kTagSize);
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    // The nonce size is checked because the init call takes only a pointer and reads OpenSSL's
    // default GCM length of 12 bytes. The tag exists only after the final step, so it is fetched
    // last and written right behind the ciphertext.
    if (!ctx || nonce.size() != kNonceSize ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &len, bytes(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out.data() + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::string> openAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                      std::span<const unsigned char> sealed) {
    // Anything shorter than a tag cannot be split, and the subtraction below would wrap around.
    // Exactly 16 bytes is allowed and stands for an empty text.
    if (nonce.size() != kNonceSize || sealed.size() < kTagSize) return std::nullopt;
    const size_t bodySize = sealed.size() - kTagSize;
    // OpenSSL takes the expected tag through a non-const pointer.
    std::array<unsigned char, kTagSize> tag{};
    std::copy(sealed.begin() + static_cast<std::ptrdiff_t>(bodySize), sealed.end(), tag.begin());
    std::string plain(bodySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    // The update step writes plain text before anything has been verified; it is the final step
    // that compares the tag, which must therefore be set before it. The text is returned only when
    // that comparison succeeds.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &len, sealed.data(), static_cast<int>(bodySize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                            tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + len, &tail) != 1)
        return std::nullopt;
    return plain;
}

void cleanse(std::span<unsigned char> secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

std::string base64(std::span<const unsigned char> data) {
    // Each started group of 3 bytes takes 4 characters, plus one for the terminating zero that
    // EVP_EncodeBlock writes. For 4 bytes that is 4 * 2 + 1 = 9, and the resize below drops the
    // zero to leave 8.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                            static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::optional<Bytes> unbase64(std::string_view text) {
    // As strict as the browser's decoder (engine/platform/web/base64.mjs): OpenSSL's decoder
    // alone would also take blanks, a trailing '-' and padding inside the text.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // At most two signs count as padding, so "A===" leaves "A=" as the body and fails the alphabet
    // test. With at least 4 characters in the text, the body is never empty when its last
    // character is read.
    const size_t pad = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view body = text.substr(0, text.size() - pad);
    if (!std::ranges::all_of(body, [](char c) { return sextet(c) >= 0; })) return std::nullopt;
    // The bits past the last byte are zero, so each byte string has one text.
    if (pad > 0 && (sextet(body.back()) & (pad == 2 ? 0x0f : 0x03)) != 0) return std::nullopt;
    // Room for whole groups, as the decoder writes 3 bytes for every 4 characters. "QQ==" fills 3
    // bytes, and taking off its padding of 2 leaves 1.
    Bytes out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), bytes(text), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts padding as zero bytes.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace eng::crypto
