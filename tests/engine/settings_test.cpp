// Settings: typed lookups with defaults, bad files, and the settings file the game ships.
#include "engine/config/settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// One value of each JSON kind, with two edge cases: "whole" is integral but written as a float,
// and "big" is above the int maximum of 2147483647.
const char* kText = R"({
  "name": "pair", "count": 42, "negative": -7, "ratio": 0.75, "whole": 3.0,
  "big": 3000000000, "on": true, "list": [1, 2], "nothing": null
})";

TEST(Settings, TypedLookups) {
    eng::Log log;
    auto s = eng::Settings::parse(kText, log, "test");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(s.getString("name", "x"), "pair");
    EXPECT_EQ(s.getInt("count", 0), 42);
    EXPECT_EQ(s.getInt("negative", 0), -7);
    // 0.75 is exact in binary, so an exact comparison is fine.
    EXPECT_EQ(s.getFloat("ratio", 0), 0.75f);
    EXPECT_EQ(s.getFloat("count", 0), 42.f);  // a whole number serves as a float
    EXPECT_TRUE(s.getBool("on", false));
    EXPECT_TRUE(s.has("list"));
}

// A value of the wrong kind, or out of range, answers the caller's default.
TEST(Settings, WrongKindsAnswerTheDefault) {
    eng::Log log;
    auto s = eng::Settings::parse(kText, log, "test");
    // Ints are strict: 3.0 is not taken as 3, true is not taken as 1, and 3000000000 is refused
    // rather than wrapped.
    for (const char* key : {"name", "ratio", "whole", "big", "on", "list", "nothing", "absent"})
        EXPECT_EQ(s.getInt(key, -1), -1) << key;
    for (const char* key : {"count", "ratio", "on", "list", "nothing", "absent"})
        EXPECT_EQ(s.getString(key, "d"), "d") << key;
    // "count", "whole" and "big" are missing from this list because any JSON number may be read as
    // a float.
    for (const char* key : {"name", "on", "list", "nothing", "absent"})
        EXPECT_EQ(s.getFloat(key, -1.f), -1.f) << key;
    for (const char* key : {"name", "count", "ratio", "list", "nothing", "absent"})
        EXPECT_TRUE(s.getBool(key, true)) << key;
}

TEST(Settings, FloatOutOfRangeAnswersTheDefault) {
    eng::Log log;
    // 1e300 fits a double but is far above the largest float, about 3.4e38, so it must not come
    // back as infinity.
    auto s = eng::Settings::parse(R"({"huge": 1e300})", log, "test");
    EXPECT_EQ(s.getFloat("huge", 2.f), 2.f);
}

TEST(Settings, BadFilesGiveOneLineAndDefaults) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Two texts do not parse at all; "[1, 2]" and "5" are valid JSON but not an object, so they
    // hold no keys to look up.
    for (const Case& c : {Case{"broken", "{\"a\": 1,"}, Case{"array", "[1, 2]"}, Case{"empty", ""},
                          Case{"number", "5"}}) {
        eng::Log log;
        auto s = eng::Settings::parse(c.text, log, "where.json");
        EXPECT_EQ(s.size(), 0u) << c.name;
        // Stops the test here if the count is wrong, since the checks below index the first line.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_EQ(log.lines()[0].level, eng::Log::Level::Error);
        EXPECT_NE(log.lines()[0].text.find("where.json"), std::string::npos) << c.name;
    }
}

TEST(Settings, MissingFileGivesOneLineAndDefaults) {
    eng::Log log;
    // The path itself must appear in the log line, so a reader can tell which file was not found.
    auto s = eng::Settings::load("/nonexistent/folder/settings.json", log);
    EXPECT_EQ(s.getInt("anything", 5), 5);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("/nonexistent/folder/settings.json"), std::string::npos);
}

// The shipped file loads cleanly and holds every key the game reads, with the right kind.
TEST(Settings, ShippedFileHoldsEveryKnownKey) {
    eng::Log log;
    // The path is built from the source folder given at compile time, so the test does not depend
    // on the working directory.
    auto s = eng::Settings::load(std::string(PP_SOURCE_DIR) + "/assets/settings.json", log);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(s.has("protected_prefs_salt"));
    // The default is the very value being refused, so a salt of the wrong kind fails as well as a
    // stored 0.
    EXPECT_NE(s.getInt("protected_prefs_salt", 0), 0);
    for (const char* key : {"privacy_policy_url", "store_url", "rate_url"})
        EXPECT_EQ(s.getString(key).rfind("https://", 0), 0u) << key;
    for (const char* key :
         {"ad_app_id", "ad_banner_id", "ad_interstitial_id", "ad_rewarded_id", "ad_test_device_id"})
        EXPECT_FALSE(s.getString(key).empty()) << key;
    // The default of -1 lies outside the accepted range, so a missing or wrongly typed value
    // fails; the fill rate below works the same way.
    EXPECT_GE(s.getFloat("ad_load_delay_seconds", -1), 0.f);
    float fill = s.getFloat("ad_fill_rate", -1);
    EXPECT_TRUE(fill >= 0.f && fill <= 1.f);
    EXPECT_GT(s.getInt("interstitial_period_seconds", 0), 0);
    EXPECT_GT(s.getInt("rewarded_period_seconds", 0), 0);
}

}  // namespace
