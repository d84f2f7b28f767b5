// The crypto interface against published test vectors (the browser's implementation is checked
// against the same results by the browser test).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/crypto/crypto.h"
#include "tests/support/harness.h"

namespace {

namespace crypto = eng::crypto;

// Two lower-case digits for each byte, high half first, so 0x0a gives "0a" and no leading zero is
// lost. The expected values below are compared as text and rely on this form.
std::string hex(std::span<const unsigned char> data) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : data) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

crypto::Bytes bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Crypto, HmacSha256MatchesPublishedVector) {
    const auto key = bytes("Jefe");
    EXPECT_EQ(hex(crypto::hmacSha256(key, "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, HkdfSha256MatchesPublishedVector) {
    // This is the count and character constructor: 22 bytes of 0x0b.
    const std::string secret(22, '\x0b');
    const crypto::Bytes salt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // A literal works here because none of its bytes is zero; the conversion to a string stops at
    // the first zero byte. The salt begins with one and is therefore a list of numbers.
    const std::string info = "\xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9";
    auto key = crypto::hkdfSha256(secret, salt, info);
    ASSERT_TRUE(key);
    EXPECT_EQ(hex(*key), "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf");
}

TEST(Crypto, AesGcmSealsTheKnownAnswerAndRefusesAlteredText) {
    const crypto::Digest key{};
    const std::array<unsigned char, crypto::kNonceSize> nonce{};
    // Sixteen bytes of text give 32 bytes sealed: the encrypted text, then a tag of 16.
    auto sealed = crypto::sealAesGcm(key, nonce, std::string(16, '\0'));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(hex(*sealed), "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    EXPECT_EQ(crypto::openAesGcm(key, nonce, *sealed), std::string(16, '\0'));

    // The first byte belongs to the encrypted text and the last to the tag. One flipped bit in
    // either must make opening fail, and each turn alters a fresh copy.
    for (size_t at : {size_t{0}, sealed->size() - 1}) {
        auto altered = *sealed;
        altered[at] ^= 1;
        EXPECT_FALSE(crypto::openAesGcm(key, nonce, altered)) << at;
    }
    // One byte less than a tag leaves nothing to split into text and tag, so it must be refused by
    // its length.
    EXPECT_FALSE(crypto::openAesGcm(key, nonce, std::span(*sealed).first(crypto::kTagSize - 1)));
    auto otherKey = key;
    otherKey[0] = 1;
    EXPECT_FALSE(crypto::openAesGcm(otherKey, nonce, *sealed));
}

// Two honest draws of 32 bytes match by chance once in 2^256. A source that reports success but
// leaves the arrays untouched fails, since both start as zeros.
TEST(Crypto, RandomBytesAreNotAllTheSame) {
    std::array<unsigned char, 32> a{}, b{};
    ASSERT_TRUE(crypto::randomBytes(a));
    ASSERT_TRUE(crypto::randomBytes(b));
    EXPECT_NE(a, b);
}

// The table the browser's decoder is held to as well (tests/web/base64_test.mjs).
TEST(Crypto, Base64TakesExactlyWhatItWritesOnTheTableBothBuildsShare) {
    std::ifstream in(test::Harness::sourceDir() / "tests" / "engine" / "base64_cases.json");
    ASSERT_TRUE(in) << "no table of base64 cases";
    const auto table = nlohmann::json::parse(in);
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(table.at("cases").empty());
    for (const auto& c : table.at("cases")) {
        const std::string text = c.at("text");
        SCOPED_TRACE(c.at("why").get<std::string>() + ": " + c.at("text").dump());
        const auto decoded = crypto::unbase64(text);
        if (c.at("bytes").is_null()) {
            // The message is evaluated only when the check fails, that is when decoded holds a
            // value, so the dereference never meets an empty result.
            EXPECT_FALSE(decoded) << hex(*decoded);
            continue;
        }
        ASSERT_TRUE(decoded);
        EXPECT_EQ(hex(*decoded), c.at("bytes").get<std::string>());
        // Accepted text must come back letter for letter. "QQ==" is the byte 41; "QR==" differs
        // only in unused bits and would be written back as "QQ==", so it cannot be an accepted
        // case.
        EXPECT_EQ(crypto::base64(*decoded), text);
    }
}

}  // namespace
