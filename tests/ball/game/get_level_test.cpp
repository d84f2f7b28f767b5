// Finding ball levels by world and level through the engine's resource store.
#include <gtest/gtest.h>

#include <filesystem>

#include "ball/kelvor_utils.h"
#include "tests/ball/game/level_fixtures.h"
#include "tests/support/harness.h"

namespace ball {
namespace {

using kelvor::Utils;

// A harness whose engine reads its assets from the test fixtures.
class GetLevelTest : public ::testing::Test {
protected:
    GetLevelTest() {
        // The harness's engine is replaced by one that shares its backend, preferences, log and
        // settings but takes its assets from the fixtures folder. The log is cleared afterwards so
        // that the tests count just the lines their own calls produce.
        h.engine = std::make_unique<eng::Engine>(
            eng::Engine::Services{h.backend, *h.prefs, h.log, h.settings, testing::FixturesDir()});
        h.log.clear();
    }
    test::Harness h;
};

TEST_F(GetLevelTest, PathsCountFromZeroWithoutLeadingZeros) {
    EXPECT_EQ(Utils::LevelPath(0, 0), "World_0/Level_0");
    EXPECT_EQ(Utils::LevelPath(2, 17), "World_2/Level_17");
    EXPECT_EQ(Utils::LevelPath(4, 119), "World_4/Level_119");
}

TEST_F(GetLevelTest, AMissingLevelIsNothing) {
    EXPECT_EQ(Utils::GetLevel(*h.engine, 3, 7), nullptr);
    EXPECT_EQ(Utils::GetLevel(*h.engine, 0, -1), nullptr);
    EXPECT_EQ(Utils::GetLevel(*h.engine, 3, 7), nullptr);  // remembered: no second line
    // Three lookups give two lines, one for each distinct path, because the repeated miss is
    // answered from memory.
    EXPECT_EQ(h.log.lines().size(), 2u);
    EXPECT_TRUE(h.logged("World_3/Level_7"));
}

TEST_F(GetLevelTest, ABrokenLevelIsNothingWithOneLineNamingIt) {
    EXPECT_EQ(Utils::GetLevel(*h.engine, 1, 3), nullptr);
    // The failure is remembered as well, so the second lookup must not report the broken file
    // again.
    EXPECT_EQ(Utils::GetLevel(*h.engine, 1, 3), nullptr);
    ASSERT_EQ(h.log.lines().size(), 1u);
    EXPECT_EQ(h.log.lines()[0].level, eng::Log::Level::Error);
    EXPECT_EQ(h.log.lines()[0].text,
              "[Level] World_1/Level_3 cannot be loaded: hintPath has exactly one cell");
}

TEST(GetLevelShipped, WorldZeroLevelZeroLoads) {
    test::Harness h;
    // This test reads the real assets, so it is skipped and not failed where they hold no first
    // level.
    if (!std::filesystem::exists(test::Harness::assetsDir() / "levels/ball/World_0/Level_0.json"))
        GTEST_SKIP() << "no ball levels shipped yet";
    Level* level = Utils::GetLevel(*h.engine, 0, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_GE(level->size, 2);
}

}  // namespace
}  // namespace ball
