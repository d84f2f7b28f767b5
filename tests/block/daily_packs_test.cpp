// The block game's daily packs: every level passes the validator (the solver re-proves its
// optimum, which is the stored target), and each weekday's pack holds its band and its count.
// Re-proving them all takes minutes under the sanitizers, so the sanitized build skips it and
// ./test runs it in its optimised build; the validator runs sanitized on the first shipped pack
// in shipped_levels_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "block/format/daily_bands.h"
#include "tests/support/sanitized.h"
#include "tools/blocktool/pack_check.h"

namespace {

std::filesystem::path DailyDir() {
    const char* env = std::getenv("PP_SOURCE_DIR");
    return std::filesystem::path(env ? env : PP_SOURCE_DIR) / "assets" / "levels" / "daily" /
           "block";
}

TEST(DailyPacks, PassTheValidatorWithEachWeekdayInItsBand) {
    if (test::kSanitized) GTEST_SKIP() << "run by the optimised build";
    const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const blocktool::CheckReport report = blocktool::CheckPacks(DailyDir(), threads);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    ASSERT_EQ(report.packs.size(), 7u);
    int seen = 0;
    for (size_t day = 0; day < 7; ++day) {
        std::string name = block::kDailyDayNames[day];
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        const auto pack = std::find_if(report.packs.begin(), report.packs.end(),
                                       [&](const auto& p) { return p.name == name; });
        ASSERT_NE(pack, report.packs.end()) << name;
        ++seen;
        const block::DailyBand band = block::kDailyBands[day];
        EXPECT_EQ(static_cast<int>(pack->moves.size()), block::kDailyPerWeekday) << name;
        EXPECT_GE(pack->moves.front(), band.shortest) << name;
        EXPECT_LE(pack->moves.back(), band.longest) << name;
        // Monday's band is the easiest, and each day's lies above the one before.
        if (day > 0) {
            EXPECT_GT(band.shortest, block::kDailyBands[day - 1].longest) << name;
        }
    }
    EXPECT_EQ(seen, 7);
}

}  // namespace
