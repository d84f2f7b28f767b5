// The star balance: damaged stored values read as 0 once, and no sum leaves 0 .. 2^31 - 1.
#include "block/star_balance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using block::StarBalance;

// Checks how StarBalance reads and changes the count kept in a PreferenceStore under kKey. Damaged
// values are written past StarBalance, straight into the store, and then read through Get. Each
// test has its own log and store, so a line count covers that test alone.
TEST(StarBalance, DamagedStoredValuesReadAsZeroWithOneLine) {
    struct Case {
        const char* name;
        void (*store)(eng::PreferenceStore&);
    };
    const Case cases[] = {
        {"negative", [](eng::PreferenceStore& p) { p.setInt(StarBalance::kKey, -7); }},
        {"text", [](eng::PreferenceStore& p) { p.setString(StarBalance::kKey, "lots"); }},
        {"fraction", [](eng::PreferenceStore& p) { p.setFloat(StarBalance::kKey, 2.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log log;
        eng::PreferenceStore prefs(log);
        c.store(prefs);
        EXPECT_EQ(StarBalance::Get(prefs), 0);
        EXPECT_EQ(StarBalance::Get(prefs), 0);
        // Two reads, one line: the second Get finds nothing more to report.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("[Stars]"));
    }
}

TEST(StarBalance, AbsentReadsZeroAndSumsStayInRange) {
    eng::Log log;
    eng::PreferenceStore prefs(log);
    EXPECT_EQ(StarBalance::Get(prefs), 0);
    EXPECT_EQ(StarBalance::Add(prefs, 5), 5);
    EXPECT_EQ(StarBalance::Add(prefs, -10), 0);  // spending never goes below 0
    StarBalance::Set(prefs, -3);
    // The fallback is -1, so reading 0 proves that a 0 was stored and the key is not just absent.
    EXPECT_EQ(prefs.getInt(StarBalance::kKey, -1), 0);
    // One below the maximum, so adding 10 would overflow 32 bits.
    StarBalance::Set(prefs, std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(StarBalance::Add(prefs, 10), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
