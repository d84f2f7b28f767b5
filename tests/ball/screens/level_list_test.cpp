// The level list: each button's look from the frontier and the stars, the scroll that brings
// the frontier to the middle, and which taps open a level.
#include <gtest/gtest.h>

#include "ball/level_button.h"
#include "ball/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/ball/screens/ball_game_fixture.h"

namespace ballgametest {
namespace {

// The mode is set in the constructor, before a test writes stars or a frontier. The helpers find
// their button by name on each call, so they stay usable when a test opens the list a second time.
struct LevelListTest : BallGame {
    LevelListTest() { ball::Prefs::currentMode(*h.prefs, "Star"); }
    eng::GameObject& button(int level) { return h.object("Level_" + std::to_string(level)); }
    ball::LevelButton& lb(int level) { return *button(level).get<ball::LevelButton>(); }
    std::string look(int level) { return lb(level).background->art(); }
    bool numberShown(int level) { return button(level).find("Number")->activeSelf(); }
    bool starRowShown(int level) { return button(level).find("Stars")->activeSelf(); }
    bool enabled(int level) { return lb(level).button->interactable(); }
    // The button's centre against the viewport's, in screen pixels (y down).
    float offsetFromMiddle(int level) {
        // Negative means above the middle of the viewport, positive below it.
        return h.screenOf(button(level)).y - h.screenOf(h.object("Scroll View")).y;
    }
    void open(int world = 0) {
        // The world is stored before the scene is entered because the list is built for the
        // current world. A test's own frontier and stars must likewise be set before open().
        ball::Prefs::currentWorld(*h.prefs, world);
        enter("LevelList");
        h.step(2);
    }
};

TEST_F(LevelListTest, FreshInstallOffersOnlyTheFirstLevel) {
    open();
    EXPECT_EQ(look(0), "ball/level_current");
    EXPECT_TRUE(enabled(0));
    EXPECT_TRUE(numberShown(0));
    EXPECT_EQ(button(0).find("Number")->get<eng::Text>()->text(), "1");
    EXPECT_FALSE(starRowShown(0));
    // Takes the first two levels past the frontier and the very last one. The indices count from
    // zero, while the number shown counts from one.
    for (int level : {1, 2, 119}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(look(level), "ball/level_locked");
        EXPECT_FALSE(enabled(level));
        EXPECT_FALSE(numberShown(level));
        EXPECT_FALSE(starRowShown(level));
        EXPECT_EQ(lb(level).level, level);
    }
}

TEST_F(LevelListTest, SolvedLevelsShowTheirStars) {
    setFrontier(0, 4);
    // The level index doubles as its star count, which covers 0 to 3 stars. Level 0 is solved
    // without a star and still shows its row; level 2 shows Star1 and Star2 but not Star3.
    for (int level = 0; level < 4; ++level) ball::Prefs::SetNumStar(*h.prefs, 0, level, level);
    open();
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(look(level), "ball/level_passed");
        EXPECT_TRUE(starRowShown(level));
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(button(level).find("Star" + std::to_string(s))->activeSelf(), level >= s);
    }
    EXPECT_EQ(look(4), "ball/level_current");
}

TEST_F(LevelListTest, TheFrontierComesToTheMiddleWhereTheListAllows) {
    const float tolerance = 2;
    setFrontier(0, 60);
    open();
    EXPECT_NEAR(offsetFromMiddle(60), 0, tolerance);

    setFrontier(0, 0);
    open();
    // Centring the first button would need blank space above the list, so the scroll stays at 0
    // and the button sits above the middle.
    EXPECT_LT(offsetFromMiddle(0), 0) << "the list's top stays at the top";
    EXPECT_NEAR(h.object("Content").rect()->anchoredPosition().y, 0, 0.01f);
}

TEST_F(LevelListTest, AWholeWorldSolvedShowsEveryButtonPassedAndTheEndOfTheList) {
    // The frontier is one past the last level, 119, so no button has the current look and there is
    // none to centre on.
    setFrontier(0, 120);
    open();
    for (int level : {0, 59, 119}) EXPECT_EQ(look(level), "ball/level_passed") << level;
    eng::RectTransform& content = *h.object("Content").rect();
    // The furthest scroll is the content's height less the viewport's; going beyond it would show
    // empty space under the last row.
    const float end = content.size().y - h.object("Scroll View").rect()->size().y;
    EXPECT_NEAR(content.anchoredPosition().y, end, 0.5f) << "no blank space below the end";
    const eng::Vec2 last = h.screenOf(button(119));
    EXPECT_GT(last.y, 0);
    EXPECT_LT(last.y, static_cast<float>(h.backend.screen().height));
    // Nothing pulls it back afterwards.
    h.advance(0.5f);
    EXPECT_NEAR(content.anchoredPosition().y, end, 0.5f);
}

TEST_F(LevelListTest, ATapOpensThatLevelOnceAndLockedOrBrokenOnesNever) {
    setFrontier(0, 8);
    open();
    h.click(button(9));  // locked
    // This level lies below the frontier of 8, so it is refused for being broken and not for being
    // locked; level 9 above is the locked case.
    h.click(button(kBrokenLevel));
    EXPECT_TRUE(h.logged("World_0/Level_6 cannot be opened"));
    h.step(2);
    // Neither refused tap may store its level; the value is still 0 after two more frames.
    EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), 0);
    h.click(button(3));
    h.click(button(5));  // the second tap of a quick pair
    EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), 3);
    settle();
    EXPECT_EQ(sceneName(), "BallPlay");
    // Checked again after the scene change, in case the second tap took effect late and replaced 3
    // with 5.
    EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), 3);
}

}  // namespace
}  // namespace ballgametest
