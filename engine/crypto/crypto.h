// The few primitives the protected preferences need, behind one interface: Nettle on the
// desktop (nettle_crypto.cpp), a well-kept JavaScript implementation in the browser
// (engine/platform/web/web_crypto.cpp). Both give the same bytes for the same input.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::crypto {

using Bytes = std::vector<unsigned char>;
using Digest = std::array<unsigned char, 32>;

constexpr size_t kNonceSize = 12;  // AES-GCM nonce
constexpr size_t kTagSize = 16;    // AES-GCM tag

Digest hmacSha256(std::span<const unsigned char> key, std::string_view data);
// HKDF-SHA256 (extract and expand) of `secret` to 32 bytes; nothing when it cannot be derived.
std::optional<Digest> hkdfSha256(std::string_view secret, std::span<const unsigned char> salt,
                                 std::string_view info);
// Fills `out` from the system's secure generator; false when it cannot.
bool randomBytes(std::span<unsigned char> out);
// AES-256-GCM: the ciphertext followed by its tag.
std::optional<Bytes> sealAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                std::string_view plain);
// The plain text, or nothing when the tag does not match.
std::optional<std::string> openAesGcm(const Digest& key, std::span<const unsigned char> nonce,
                                      std::span<const unsigned char> sealed);
// Overwrites key material in a way the optimiser keeps.
void cleanse(std::span<unsigned char> secret);
// Standard base64 with padding and no line breaks.
std::string base64(std::span<const unsigned char> data);
// Strict, the same on both builds: only what base64() writes is taken (the standard alphabet,
// padding only to end the last group, the bits past the last byte zero, no blanks or line
// breaks, not the empty text); the cases are in tests/engine/base64_cases.json.
std::optional<Bytes> unbase64(std::string_view text);

}  // namespace eng::crypto
