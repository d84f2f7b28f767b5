// Every shipped ball level passes balltool validate: the game's reader takes it, the solver
// proves its target and hint, and each world keeps the content rules. Re-proving 600 levels takes
// minutes under the sanitizers, so the sanitized build skips it and ./test runs it in its
// optimised build; the checks' code runs sanitized on small folders in validate_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/sanitized.h"
#include "tools/balltool/world_check.h"
#include "tools/balltool/world_plans.h"

namespace balltool {
namespace {

TEST(ShippedBallLevels, AllPassValidate) {
    if (test::kSanitized) GTEST_SKIP() << "run by the optimised build";
    const std::filesystem::path dir = std::filesystem::path(PP_SOURCE_DIR) / "assets/levels/ball";
    const CheckReport report = CheckShipped(dir, kWorlds, kLevelsPerWorld, 8);
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
    ASSERT_EQ(report.worlds.size(), static_cast<size_t>(kWorlds));
    for (const WorldFacts& world : report.worlds) {
        EXPECT_EQ(world.levels.size(), static_cast<size_t>(kLevelsPerWorld));
    }
}

}  // namespace
}  // namespace balltool
