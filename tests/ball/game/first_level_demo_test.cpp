// The ball game's first-level demo in the play scene: the hand shows the first slide of an
// optimal solution and the goal line stands in the header's star row until the first move of
// the visit; a new visit before the first solve shows it again, and once the level is solved it
// never returns. Other levels have none.
#include "ball/first_level_demo.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

struct FirstLevelDemoRun : ::testing::Test {
    PlayRun run;
    void SetUp() override {
        const ball::Level level =
            MakeLevel(LM::NoStar, 3, "F F F F / F Nud . F / F Nlr Nud F / Sr Nlr . Gl",
                      {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        run.AddLevel(0, 0, level);
        run.AddLevel(0, 1, level);
    }
    ball::FirstLevelDemo& demo() {
        return *run.h->scene().findObjectOfType<ball::FirstLevelDemo>();
    }
    bool goalShown() { return run.h->object("GoalLine").activeInHierarchy(); }
    float starRowAlpha() { return run.h->object("StarSlot0").get<eng::CanvasGroup>()->alpha(); }
    eng::Vec3 centre(eng::Vec3 cell) {
        const float w = run.board().cellWidth();
        return {(cell.x + 0.5f) * w, (cell.y + 0.5f) * w, 0};
    }
};

TEST_F(FirstLevelDemoRun, ShowsTheFirstSlideUntilAMoveAndNeverAgainOnceSolved) {
    run.Start(0, 0);
    ASSERT_TRUE(demo().Showing());
    EXPECT_TRUE(goalShown());
    EXPECT_EQ(run.h->object("GoalLine").find("Goal")->get<eng::Text>()->text(),
              "Slide the tiles to join the track");
    EXPECT_FLOAT_EQ(starRowAlpha(), 0.f);
    const auto slides = run.solution();
    ASSERT_GE(slides.size(), 2u);
    const auto& [cell, step] = slides.front();
    common::HandMove& hand = *demo().hand;
    EXPECT_TRUE(hand.isUpdate);
    EXPECT_EQ(hand.from, centre(cell));
    EXPECT_EQ(hand.to, centre(cell + eng::Vec3{step.x, step.y, 0}));

    run.slide(cell, step);
    ASSERT_EQ(run.board().currentMove(), 1);
    EXPECT_FALSE(demo().Showing());
    EXPECT_FALSE(goalShown());
    EXPECT_FALSE(hand.isUpdate);
    EXPECT_FLOAT_EQ(starRowAlpha(), 1.f);
    run.click("UndoButton");  // back to no moves, but the player has moved: it stays gone
    run.wait(0.2f);
    EXPECT_EQ(run.board().currentMove(), 0);
    EXPECT_FALSE(demo().Showing());

    run.Start(0, 0);  // a new visit before any solve
    EXPECT_TRUE(demo().Showing());
    for (const auto& [c, s] : run.solution()) run.slide(c, s);
    ASSERT_TRUE(run.controller().isComplete);
    run.wait(0.1f);
    EXPECT_FALSE(demo().Showing());
    EXPECT_EQ(run.h->prefs->getInt(ball::FirstLevelDemo::kWonKey, 0), 1);

    run.Start(0, 0);
    run.wait(0.5f);
    EXPECT_FALSE(demo().Showing());
    EXPECT_FALSE(goalShown());
    EXPECT_FALSE(demo().hand->isUpdate);
}

TEST_F(FirstLevelDemoRun, OtherLevelsAnEarlierSolveAndThePaidHintShowNone) {
    run.Start(0, 1);
    run.wait(0.3f);
    EXPECT_FALSE(demo().Showing());
    EXPECT_FALSE(goalShown());

    run.h->prefs->setInt("best_move_Star_0_0", 3);  // solved before the demo's key was kept
    run.Start(0, 0);
    run.wait(0.3f);
    EXPECT_FALSE(demo().Showing());

    run.h->prefs->deleteKey("best_move_Star_0_0");
    run.Start(0, 0);
    ASSERT_TRUE(demo().Showing());
    run.click("HintButton");  // the solution track takes the board's attention
    run.wait(0.1f);
    EXPECT_FALSE(demo().Showing());
    EXPECT_FALSE(demo().hand->isUpdate);
}

}  // namespace
}  // namespace balltest
