// Writing and reading progress codes.
#include "shell/progress_code/progress_code.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/protected_prefs.h"
#include "engine/crypto/crypto.h"

namespace shell {

namespace {

using Bytes = eng::crypto::Bytes;

// Turns a progress record into a signed text code and back. Encoding writes the version byte, the
// entry count and each entry into one byte body, signs that body, appends the shortened HMAC and
// turns the whole into base64. Decoding goes the other way and checks the HMAC before it parses
// anything. Both directions must agree on number format, key sharing and signed range, so a change
// to one needs the same change in the other and a new version number.
constexpr std::string_view kPurpose = "progress code";
constexpr size_t kMacSize = 16;  // the first half of the HMAC-SHA256
constexpr uint64_t kMostEntries = 1'000'000;
constexpr uint64_t kLongestKey = 256;

// Writes seven bits a byte, lowest first, with the high bit set while more follow. 300 becomes
// 0xAC 0x02.
void PutVarint(Bytes& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<unsigned char>(v));
}

// Folds the sign into the lowest bit so that small negative values stay short: 3 becomes 6 and -3
// becomes 5. Working on the unsigned complement keeps the lowest int32_t from overflowing.
uint64_t ZigZag(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return v < 0 ? (static_cast<uint64_t>(~u) << 1) | 1 : static_cast<uint64_t>(u) << 1;
}

int32_t UnZigZag(uint64_t v) {
    const auto half = static_cast<uint32_t>(v >> 1);
    return static_cast<int32_t>((v & 1) ? ~half : half);
}

// A cursor over bytes it does not own, so the body must outlive it. A number that runs past the
// end, or still continues after ten bytes, yields nullopt.
struct Reader {
    const Bytes& data;
    size_t at = 0;
    size_t end = 0;
    std::optional<uint64_t> varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= end) return std::nullopt;
            const unsigned char b = data[at++];
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return std::nullopt;
    }
};

// Signs the whole body, version byte included, under this code's own purpose string. Yields
// nullopt when the signing layer gives no signature.
std::optional<Bytes> Mac(const Bytes& body) {
    const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    auto mac = common::CProtectedPrefs::Sign(kPurpose, text);
    if (!mac) return std::nullopt;
    return Bytes(mac->begin(), mac->begin() + kMacSize);
}

}  // namespace

std::string EncodeProgress(const ProgressRecord& record) {
    Bytes body{kProgressCodeVersion};
    PutVarint(body, record.values.size());
    std::string_view previous;
    for (const auto& [key, value] : record.values) {  // in key order
        size_t shared = 0;
        while (shared < previous.size() && shared < key.size() && previous[shared] == key[shared])
            ++shared;
        // After "Star_1", the key "Star_12" is stored as 6 shared characters, 1 new one and the
        // text "2".
        PutVarint(body, shared);
        PutVarint(body, key.size() - shared);
        body.insert(body.end(), key.begin() + static_cast<std::ptrdiff_t>(shared), key.end());
        PutVarint(body, ZigZag(value));
        previous = key;
    }
    const auto mac = Mac(body);
    // An empty string tells the caller that no code could be made.
    if (!mac) return {};
    body.insert(body.end(), mac->begin(), mac->end());
    return eng::crypto::base64(body);
}

DecodedCode DecodeProgress(std::string_view code) {
    std::string compact;
    for (char c : code)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    const auto data = eng::crypto::unbase64(compact);
    // The shortest body is a version byte and a one-byte count, so anything under 18 bytes cannot
    // be a code.
    if (!data || data->size() < 2 + kMacSize) return {CodeProblem::NotACode, {}};
    const size_t bodySize = data->size() - kMacSize;
    const Bytes body(data->begin(), data->begin() + static_cast<std::ptrdiff_t>(bodySize));
    const auto mac = Mac(body);
    if (!mac || !std::equal(mac->begin(), mac->end(),
                            data->begin() + static_cast<std::ptrdiff_t>(bodySize)))
        return {CodeProblem::Altered, {}};
    // Checked after the HMAC, so a mistyped version byte is reported as altered and not as another
    // version.
    if (body[0] != kProgressCodeVersion) return {CodeProblem::OtherVersion, {}};

    // Signed by the game in this form: still read with care, every length checked.
    DecodedCode out;
    Reader r{body, 1, body.size()};
    const auto count = r.varint();
    if (!count || *count > kMostEntries) return {CodeProblem::Altered, {}};
    std::string key;
    for (uint64_t i = 0; i < *count; ++i) {
        const auto shared = r.varint(), length = r.varint();
        // The shared part may not exceed the previous key, which is still held in key. The new
        // part must fit in the bytes left; at never passes end, so the subtraction cannot wrap.
        if (!shared || !length || *shared > key.size() || *length > kLongestKey ||
            *length > r.end - r.at)
            return {CodeProblem::Altered, {}};
        key.resize(static_cast<size_t>(*shared));
        key.append(reinterpret_cast<const char*>(body.data() + r.at), static_cast<size_t>(*length));
        r.at += static_cast<size_t>(*length);
        const auto value = r.varint();
        // UnZigZag keeps 32 bits, so a larger number would silently turn into a different value.
        if (!value || *value > 0xffffffffu) return {CodeProblem::Altered, {}};
        out.record.values[key] = UnZigZag(*value);
    }
    // Bytes left over after the last entry mean the count and the contents disagree.
    if (r.at != r.end) return {CodeProblem::Altered, {}};
    return out;
}

std::string ProblemText(CodeProblem problem) {
    switch (problem) {
        case CodeProblem::None:
            return {};
        case CodeProblem::NotACode:
            return "This is not a progress code. Copy the whole code and try again.";
        case CodeProblem::Altered:
            return "This code is incomplete or was changed, so it cannot be used. Nothing was "
                   "changed.";
        case CodeProblem::OtherVersion:
            return "This code was made by another version of the game. Nothing was changed.";
    }
    return {};
}

}  // namespace shell
