// Fuzz target: the base64 decoder the protected preferences read sealed values with. The input
// as text must be taken exactly when the strict rule both builds' decoders share takes it (the
// standard alphabet, a length that is a multiple of four, at most two '=' and only at the end, the
// bits past the last byte zero), as the same bytes, and then be the encoder's text for them; the
// input as bytes must survive encoding and decoding.
#include <optional>
#include <string_view>

#include "engine/crypto/crypto.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The strict rule, decoded bit by bit: the bits past the last whole byte must be zero, so each
// byte string has one text.
std::optional<eng::crypto::Bytes> strictDecode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    while (pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
    eng::crypto::Bytes out;
    unsigned bits = 0, held = 0;
    for (char c : text.substr(0, text.size() - pad)) {
        const int v = sextet(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<unsigned char>(bits >> held));
            bits &= (1u << held) - 1;
        }
    }
    if (bits != 0) return std::nullopt;
    return out;
}

}  // namespace

int base64(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = eng::crypto::unbase64(text);
    const auto expected = strictDecode(text);
    check(decoded.has_value() == expected.has_value(),
          decoded ? "a text the strict rule refuses is decoded: " + std::string(text)
                  : "a text the strict rule takes is refused: " + std::string(text));
    if (decoded) {
        check(*decoded == *expected, "decoded to other bytes: " + std::string(text));
        check(eng::crypto::base64(*decoded) == text, "a text taken is not the encoder's text");
    }

    // Nothing encodes to nothing, which no reader is asked to take: a sealed value is never empty.
    if (size == 0) return 0;
    const std::string encoded = eng::crypto::base64({data, size});
    const auto back = eng::crypto::unbase64(encoded);
    check(back && *back == eng::crypto::Bytes(data, data + size),
          "bytes encoded and decoded changed: " + encoded);
    return 0;
}

// Texts of each length of padding, and the shortest of each.
std::vector<std::string> base64Seeds(const std::filesystem::path&) {
    return {"QQ==", "QUI=", "QUJD", "AAAA", "////", "+/+/", "SGVsbG8sIHdvcmxkIQ=="};
}

}  // namespace fuzz
