// The preference store's one-text form: exact round trips, and whole refusal of damaged texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/prefs/store_text.h"

namespace {

using eng::StoreValues;

// Encodes maps of typed values to one text, decodes that text into a second map and compares the
// two. The round-trip tests cover ordinary values, floats that are not finite and the empty store.
// The last test feeds malformed texts to the decoder alone and checks its output map, filled
// beforehand, for changes.
TEST(StoreText, KeepsEveryValueExactly) {
    StoreValues in;
    in.emplace("coins", 250);
    in.emplace("min", std::numeric_limits<int>::min());
    in.emplace("volume", 0.3f);
    // Negative zero compares equal to zero, so the loop below would miss a lost sign; the signbit
    // check at the end catches it.
    in.emplace("negative zero", -0.f);
    in.emplace("name", std::string("Zoë \"quoted\" \\ tab\t"));
    in.emplace("empty", std::string());
    // Sealed and hashed values are text, but a text need not be UTF-8: raw bytes survive too.
    in.emplace(std::string("k\xff\x01", 3), std::string("\x00\x80\xc3\xff", 4));

    StoreValues out;
    ASSERT_TRUE(eng::decodeStoreText(eng::encodeStoreText(in), out));
    // Equal sizes, together with every input key being found below, leave no room for extra keys
    // in the result.
    ASSERT_EQ(out.size(), in.size());
    for (const auto& [key, value] : in) {
        ASSERT_TRUE(out.count(key)) << key;
        EXPECT_EQ(out.at(key), value) << key;
    }
    EXPECT_TRUE(std::signbit(std::get<float>(out.at("negative zero"))));
}

TEST(StoreText, NotANumberReadsBackAsNotANumber) {
    StoreValues in;
    in.emplace("nan", std::numeric_limits<float>::quiet_NaN());
    in.emplace("inf", std::numeric_limits<float>::infinity());
    StoreValues out;
    ASSERT_TRUE(eng::decodeStoreText(eng::encodeStoreText(in), out));
    EXPECT_TRUE(std::isnan(std::get<float>(out.at("nan"))));
    // Infinity does not survive the trip: it comes back as NaN, like the entry above. isnan is
    // needed because NaN never equals itself.
    EXPECT_TRUE(std::isnan(std::get<float>(out.at("inf"))));
}

TEST(StoreText, EmptyStoreRoundTrips) {
    StoreValues out;
    // A successful decode must replace the map's contents, not merge into them, so this entry has
    // to be gone afterwards.
    out.emplace("left over", 1);
    ASSERT_TRUE(eng::decodeStoreText(eng::encodeStoreText({}), out));
    EXPECT_TRUE(out.empty());
}

TEST(StoreText, RefusesDamagedTextsWhole) {
    const char* damaged[] = {
        "",
        "not json",
        R"({"v":1,"entries":{"a":["i",1]})",  // cut short
        "[]",
        R"({"entries":{}})",
        R"({"v":2,"entries":{}})",
        R"({"v":"1","entries":{}})",
        R"({"v":1,"entries":[]})",
        R"({"v":1,"entries":{"a":["i"]}})",
        R"({"v":1,"entries":{"a":["i",1,2]}})",
        R"({"v":1,"entries":{"a":[1,1]}})",
        R"({"v":1,"entries":{"a":["i","1"]}})",
        R"({"v":1,"entries":{"a":["i",1.5]}})",
        R"({"v":1,"entries":{"a":["i",4294967296]}})",
        R"({"v":1,"entries":{"a":["f","x"]}})",
        R"({"v":1,"entries":{"a":["s",3]}})",
        R"({"v":1,"entries":{"a":["q",3]}})",
        R"({"v":1,"entries":{"a":["s","\u20ac"]}})",  // above 255: not a byte
        R"({"v":1,"entries":{"\u20ac":["i",1]}})",
        R"({"v":1,"entries":{"good":["i",1],"bad":["i"]}})",
    };
    for (const char* text : damaged) {
        StoreValues values;
        // A refusal must leave the caller's map as it was. The last text matters most here: its
        // "good" entry is valid, yet must not appear in the map once "bad" is refused.
        values.emplace("kept", 7);
        EXPECT_FALSE(eng::decodeStoreText(text, values)) << text;
        ASSERT_EQ(values.size(), 1u) << text;
        EXPECT_EQ(std::get<int>(values.at("kept")), 7) << text;
    }
}

}  // namespace
