// Screen ratio and class for phones and tablets, the same in portrait and landscape, and
// following a resize.
#include <gtest/gtest.h>

#include "shell/ratio_resolution.h"
#include "tests/layout/screens.h"
#include "tests/support/harness.h"

namespace {

using Class = shell::RatioResolution::ScreenClass;

// The screen ratio is read from a running engine in both orientations and turned into a screen
// class, and the class limits are then checked on plain numbers. GetResolution takes the engine
// and gives the longer side over the shorter, and ClassOf works on that number alone, so the
// limits need no harness.
struct RatioCase {
    layouttest::Screen screen;
    float ratio;
    Class expected;
};

struct ScreenRatioTest : ::testing::TestWithParam<RatioCase> {};

TEST_P(ScreenRatioTest, ClassIsTheSameInBothOrientations) {
    const RatioCase& c = GetParam();
    test::Harness h(c.screen.width, c.screen.height);
    // An empty scene is enough, since the ratio depends on the screen size and not on any object.
    h.load("S", [](eng::Scene&) {});
    h.step();
    EXPECT_FLOAT_EQ(shell::RatioResolution::GetResolution(*h.engine), c.ratio);
    EXPECT_EQ(shell::RatioResolution::ClassOf(shell::RatioResolution::GetResolution(*h.engine)),
              c.expected);
    h.backend.resize(c.screen.height, c.screen.width);
    h.step();
    // Width and height are swapped but the ratio is not inverted: the tablet stays at 1.3333 and
    // does not become 0.75.
    EXPECT_FLOAT_EQ(shell::RatioResolution::GetResolution(*h.engine), c.ratio);
    EXPECT_EQ(shell::RatioResolution::ClassOf(shell::RatioResolution::GetResolution(*h.engine)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenRatioTest,
    ::testing::Values(RatioCase{layouttest::kPhone16, 1920.f / 1080, Class::Normal},
                      RatioCase{layouttest::kPhone18, 2.0f, Class::Equal2},
                      RatioCase{layouttest::kPhone195, 2340.f / 1080, Class::Large2},
                      RatioCase{layouttest::kTablet, 2048.f / 1536, Class::Tablet}),
    [](const auto& info) { return std::string(info.param.screen.name); });

TEST(ScreenClass, BoundariesFallOnTheRightSide) {
    EXPECT_EQ(shell::RatioResolution::ClassOf(1.5f), Class::Tablet);
    EXPECT_EQ(shell::RatioResolution::ClassOf(1.5001f), Class::Normal);
    EXPECT_EQ(shell::RatioResolution::ClassOf(1.9999f), Class::Normal);
    EXPECT_EQ(shell::RatioResolution::ClassOf(2.0001f), Class::Large2);
    EXPECT_EQ(shell::RatioResolution::ClassOf(1.0f), Class::Tablet);  // a square screen
}

}  // namespace
