// The win dialog: its title, the star marks (as stored with the win) landing one by one, and
// where "Next" leads (the next level, the world list after the last, never a broken level).
#include "ball/win_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ball/prefs.h"
#include "engine/ui/canvas.h"
#include "tests/ball/screens/ball_game_fixture.h"

namespace ballgametest {
namespace {

struct WinDialogTest : BallGame {
    WinDialogTest() { ball::Prefs::currentMode(*h.prefs, "Star"); }
    // The level list stands in for the play scene behind the dialog.
    ball::WinDialog& show(int level, int stars) {
        setFrontier(0, level + 1);
        ball::Prefs::currentWorld(*h.prefs, 0);
        ball::Prefs::currentLevel(*h.prefs, level);
        ball::Prefs::SetNumStar(*h.prefs, 0, level, stars);
        enter("LevelList");
        dialogs().ShowDialog(shell::DialogType::Win, shell::DialogShow::REPLACE_CURRENT);
        auto* win = dynamic_cast<ball::WinDialog*>(dialog());
        EXPECT_NE(win, nullptr);
        return *win;
    }
    static bool shown(const eng::GameObject& star) { return star.get<eng::Image>()->enabled(); }
    int starSounds() {
        const auto s = h.soundsPlayed();
        return static_cast<int>(std::count_if(
            s.begin(), s.end(), [](const std::string& c) { return c.starts_with("star"); }));
    }
};

// The win's four coins were stored with the rest of the win when the track was complete
// (tests/ball/game/ball_run_test.cpp): the dialog only shows the win, so a kill while it opens loses
// nothing and opening it pays nothing twice.
TEST_F(WinDialogTest, TitleNamesTheLevelAndOpeningItPaysNothingMore) {
    const int before = coins();
    ball::WinDialog& win = show(7, 1);
    h.step();
    EXPECT_EQ(win.levelName->text(), "Level 8 solved");
    EXPECT_EQ(coins(), before);
}

TEST_F(WinDialogTest, TwoStarsLandOneAfterTheOtherFromHalfASecond) {
    ball::WinDialog& win = show(3, 2);
    h.step();
    eng::GameObject& first = *win.stars[0];
    eng::GameObject& second = *win.stars[1];
    eng::GameObject& third = *win.stars[2];
    for (auto* s : {&first, &second, &third}) EXPECT_FALSE(shown(*s));
    const double opened = h.engine->time().time();
    while (!shown(first) && h.engine->time().time() < opened + 1) h.step();
    // 0.5 s after the start: the first mark, large and faint.
    ASSERT_TRUE(shown(first));
    EXPECT_NEAR(h.engine->time().time() - opened, 0.5, 1.5 * h.dt);
    EXPECT_FALSE(shown(second));
    EXPECT_GT(first.localScale().x, 3);
    EXPECT_LT(first.get<eng::Image>()->color().a, 0.9f);
    EXPECT_EQ(starSounds(), 1);
    h.advance(0.31f);  // 0.8 s: the first at rest, the second starts
    EXPECT_NEAR(first.localScale().x, 1, 0.01f);
    EXPECT_NEAR(first.get<eng::Image>()->color().a, 1, 0.01f);
    EXPECT_TRUE(shown(second));
    EXPECT_EQ(starSounds(), 2);
    h.advance(1);
    EXPECT_FALSE(shown(third));
    EXPECT_EQ(starSounds(), 2);
    EXPECT_EQ(h.soundsPlayed().back(), "star2");
    // Every mark lands back where it rests.
    const eng::Vec2 socket = h.screenOf(h.object("StarSocket1"));
    const eng::Vec2 mark = h.screenOf(second);
    EXPECT_NEAR(mark.x, socket.x, 0.5f);
    EXPECT_NEAR(mark.y, socket.y, 0.5f);
}

TEST_F(WinDialogTest, NextLeadsOnAndSkipsWhatCannotOpen) {
    struct Case {
        int level;
        const char* scene;
        int currentLevelAfter;
    };
    for (const Case c : {Case{4, "BallPlay", 5}, Case{kBrokenLevel - 1, "LevelList", 5},
                         Case{119, "WorldList", 119}}) {
        SCOPED_TRACE(c.level);
        show(c.level, 3);
        h.advance(0.4f);
        eng::GameObject& next = h.object("NextButton");
        h.click(next);
        h.click(next);  // a double tap
        EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), c.currentLevelAfter);
        settle();
        EXPECT_EQ(sceneName(), c.scene);
        EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), c.currentLevelAfter);
    }
}

}  // namespace
}  // namespace ballgametest
