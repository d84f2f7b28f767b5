// The ball game's daily levels pass balltool's checks: each re-proven by the solver (its target
// is the optimum), in its weekday's band on the band's board size, 160 a weekday, none twice.
// Re-proving them all takes minutes under the sanitizers, so the sanitized build skips it and
// ./test runs it in its optimised build; each level's checks run sanitized on small folders in
// validate_test.cpp.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ball/format/daily_bands.h"
#include "tests/support/sanitized.h"
#include "tools/balltool/daily_check.h"

namespace {

TEST(DailyLevels, PassTheChecksWithEachWeekdayInItsBand) {
    if (test::kSanitized) GTEST_SKIP() << "run by the optimised build";
    const char* env = std::getenv("PP_SOURCE_DIR");
    const auto dir =
        std::filesystem::path(env ? env : PP_SOURCE_DIR) / "assets" / "levels" / "daily" / "ball";
    for (const std::string& problem : balltool::CheckDaily(dir)) ADD_FAILURE() << problem;
    for (size_t day = 1; day < 7; ++day)
        EXPECT_GT(ball::kDailyBands[day].shortest, ball::kDailyBands[day - 1].longest);
}

}  // namespace
