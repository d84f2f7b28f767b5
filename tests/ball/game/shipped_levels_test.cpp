// The first shipped level of every world, played through the play scene with drags along an
// optimal solution: solved in that many moves, the ball at the goal, the result stored.
#include <gtest/gtest.h>

#include <string>

#include "ball/prefs.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

class ShippedLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelTest, FirstLevelOfTheWorldIsSolvedByDrags) {
    const int world = GetParam();
    PlayRun run({}, true);
    run.Start(world, 0);
    ASSERT_TRUE(ball::Board::instance) << "World_" << world << "/Level_0 did not load";
    ASSERT_NE(run.board().level, nullptr);
    const auto slides = run.solution();
    ASSERT_FALSE(slides.empty());
    for (const auto& [cell, step] : slides) {
        ASSERT_FALSE(run.controller().isComplete);
        run.slide(cell, step);
    }
    EXPECT_TRUE(run.controller().isComplete);
    EXPECT_EQ(run.board().currentMove(), static_cast<int>(slides.size()));
    run.wait(8);
    ball::Board& b = run.board();
    EXPECT_GE(b.moveBallIndex, static_cast<int>(b.pathTiles.size()));
    EXPECT_NEAR(b.ball->localPosition().x, b.goalTile->localPosition().x, 0.5f);
    EXPECT_NEAR(b.ball->localPosition().y, b.goalTile->localPosition().y, 0.5f);
    EXPECT_EQ(run.winsShown.size(), 1u);
    const eng::PreferenceStore& prefs = *run.h->prefs;
    EXPECT_GE(ball::Prefs::GetNumStar(prefs, world, 0), 1);
    EXPECT_EQ(ball::Prefs::GetUnlockedLevel(prefs, "Star", world), 1);
    EXPECT_EQ(ball::Prefs::bestMove(prefs), static_cast<int>(slides.size()));
    EXPECT_FALSE(run.h->logged("[TileArt]"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedLevelTest, ::testing::Range(0, 5),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

}  // namespace
}  // namespace balltest
