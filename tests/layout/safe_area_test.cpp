// The safe-area panel: insets from the notch per screen class, banner room only when asked,
// offsets swapped in landscape, and its three diagnostic lines.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_offsets.h"
#include "shell/adjust_rect_for_safe_area.h"
#include "tests/layout/screens.h"
#include "tests/support/harness.h"

namespace {

using eng::Vec2;
using layouttest::Screen;

// A panel with shell::AdjustRectForSafeArea is loaded under a canvas, and its edge offsets are
// checked against insets worked out by hand. The stage sets the screen and safe rectangle first,
// then build() fills the panel's fields with distinct numbers, applies the test's own changes and
// steps a frame. The unsafe height is added to an amount for the screen class and halved, and the
// banner's height goes on the bottom edge only. The later rotation reuses what was measured at the
// start, so the safe rectangle has to be set before build().
struct SafeStage {
    // The parameter h hides the member of the same name, so the body needs this->h to reach the
    // harness.
    SafeStage(int w, int h, eng::Rect safe) : h(w, h) { this->h.backend.safeArea(safe); }
    test::Harness h;
    shell::AdjustRectForSafeArea* panel = nullptr;
    template <class F>
    void build(F&& configure) {
        h.load("S", [&](eng::Scene& s) {
            auto& canvas = s.create("canvas");
            canvas.add<eng::RectTransform>();
            canvas.add<eng::Canvas>();
            auto& g = s.create("panel", &canvas);
            g.add<eng::RectTransform>().stretch();
            panel = &g.add<shell::AdjustRectForSafeArea>();
            // Different values in each field make a mixed-up edge or screen class show in the
            // result.
            panel->originOffSetMax = {-5, -6};
            panel->originOffSetMin = {7, 8};
            panel->addWidthScreenNormal = 10;
            panel->addHeightScreenNormal = 20;
            panel->addWidthScreenRatioLarge2 = 30;
            panel->addHeightcreenRatioLarge2 = 40;
            panel->addWidthScreenRatioTablet = 50;
            panel->addHeightcreenRatioTablet = 60;
            panel->addOffSetMaxTablet = {-1, -2};
            panel->addOffSetMinTablet = {3, 4};
            // Runs after the shared values are set, so a test can override any of them, and before
            // the first step, so the panel sees the final ones.
            configure(*panel);
        });
        h.step();
    }
    // Offsets from the top right corner: negative values move the panel's edge inward, while in
    // min() positive ones do.
    Vec2 max() const { return eng::offsetMax(*panel->rectT); }
    Vec2 min() const { return eng::offsetMin(*panel->rectT); }
};

TEST(AdjustRectForSafeArea, TallPhoneWithANotchInPortrait) {
    // The gaps are 34 at the bottom and 2340 - 2284 = 56 at the top. The panel works with their
    // sum, 2340 - 2250 = 90, on both edges.
    SafeStage st(1080, 2340, {0, 34, 1080, 2250});
    st.build([](shell::AdjustRectForSafeArea& p) { p.adjustForBannerAd = true; });
    EXPECT_EQ(st.panel->widthScreenSafe, 90);
    EXPECT_EQ(st.panel->heightScreenSafe, 90);
    // The test sets only the flag, so 100 is the height the panel uses when no other is given.
    EXPECT_EQ(st.panel->bannerHeight, 100);
    // Large2: 90 + 30 across the top, 90 + 40 and the banner at the bottom, halved to units.
    EXPECT_EQ(st.max(), (Vec2{-5, -60}));
    // The bottom is (90 + 40) / 2 = 65 plus the banner's 100, while x keeps the panel's original
    // 7.
    EXPECT_EQ(st.min(), (Vec2{7, 65 + 100}));
    EXPECT_TRUE(st.h.logged("Width : 1080 - Height: 2340"));
    EXPECT_TRUE(st.h.logged("Safe Area Width : 1080 - Height: 2250"));
    EXPECT_TRUE(st.h.logged("Width Screen Safe : 90,Height Screen Safe : 90   "));
    // Landscape (after a rotation) keeps the start's insets and moves them to the sides.
    st.h.backend.resize(2340, 1080);
    st.h.step();
    // The insets of 60 and 65 are now on the right and left. The top goes back to its original -6,
    // and the bottom is the original 8 plus the banner, which stays at the bottom.
    EXPECT_EQ(st.max(), (Vec2{-60, -6}));
    EXPECT_EQ(st.min(), (Vec2{65, 8 + 100}));
}

TEST(AdjustRectForSafeArea, TabletAndNormalInsets) {
    SafeStage tablet(1536, 2048, {0, 0, 1536, 2008});
    tablet.build([](shell::AdjustRectForSafeArea& p) {
        p.adjustForBannerAd = true;
        p.bannerHeightTable = 150;
    });
    // The unsafe height is 2048 - 2008 = 40, so the top is -45. Of the tablet's extra offsets only
    // the x parts count in portrait: -1 here and 3 below.
    EXPECT_EQ(tablet.max(), (Vec2{-5 - 1, -(40 + 50) / 2.f}));
    // The bottom is 50 plus the tablet's own banner height of 150, which gives 200.
    EXPECT_EQ(tablet.min(), (Vec2{7 + 3, (40 + 60) / 2.f + 150}));

    SafeStage normal(1080, 1920, {0, 0, 1080, 1880});
    normal.build([](shell::AdjustRectForSafeArea& p) { p.adjustForBannerAd = true; });
    const float r = 1920.f / 1080;
    // On a normal screen the added amounts are scaled by the ratio: 40 + 1.7778 * 10 = 57.78, so
    // the top moves by 28.89.
    EXPECT_FLOAT_EQ(normal.panel->widthSafe, 40 + r * 10);
    EXPECT_FLOAT_EQ(normal.max().y, -(40 + r * 10) / 2);
    // (40 + 35.56) / 2 + 100 = 137.78.
    EXPECT_FLOAT_EQ(normal.min().y, (40 + r * 20) / 2 + 100);
}

struct NoBannerCase {
    layouttest::Screen screen;
    bool landscape;
};
struct NoBannerTest : ::testing::TestWithParam<NoBannerCase> {};

TEST_P(NoBannerTest, WithoutTheBannerFlagNoRoomIsLeft) {
    const NoBannerCase& c = GetParam();
    // Screens are stored in portrait, so landscape swaps the two sides: 1080 x 2340 becomes 2340 x
    // 1080.
    const int w = c.landscape ? c.screen.height : c.screen.width;
    const int hgt = c.landscape ? c.screen.width : c.screen.height;
    SafeStage st(w, hgt, {0, 0, static_cast<float>(w), static_cast<float>(hgt)});
    st.build([](shell::AdjustRectForSafeArea& p) {
        // With the added amounts at zero and the whole screen safe, a banner is all that could
        // still raise the bottom edge.
        p.addWidthScreenNormal = p.addHeightScreenNormal = 0;
        p.addWidthScreenRatioLarge2 = p.addHeightcreenRatioLarge2 = 0;
        p.addWidthScreenRatioTablet = p.addHeightcreenRatioTablet = 0;
    });
    EXPECT_EQ(st.panel->bannerHeight, 0);
    // No unsafe edge and no banner: the panel keeps its own edges on the banner side.
    if (c.landscape)
        EXPECT_EQ(st.min().y, st.panel->offSetMin.y);
    else
        EXPECT_EQ(st.min().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoBannerTest,
                         ::testing::Values(NoBannerCase{layouttest::kPhone16, false},
                                           NoBannerCase{layouttest::kPhone18, false},
                                           NoBannerCase{layouttest::kPhone195, false},
                                           NoBannerCase{layouttest::kTablet, false},
                                           NoBannerCase{layouttest::kPhone195, true},
                                           NoBannerCase{layouttest::kTablet, true}),
                         [](const auto& info) {
                             // Two screens appear in both orientations, and the suffix keeps their
                             // test names unique, as the framework requires.
                             return std::string(info.param.screen.name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

}  // namespace
