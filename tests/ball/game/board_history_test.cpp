// The move history of the play scene: landed moves, undo and redo through the buttons, the
// buttons' enabled states, and the table changing at once on undo.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

// The empty cell starts top right; none of these moves can complete the track.
ball::Level HistoryLevel() {
    return MakeLevel(LM::NoStar, 9, "Nlr Nud . / F Nud Nud / Sr Nud Gl", {{0, 0}, {1, 0}, {2, 0}});
}

struct HistoryRun : ::testing::Test {
    PlayRun run;
    void SetUp() override {
        run.AddLevel(0, 0, HistoryLevel());
        run.Start(0, 0);
    }
    ball::Board& b() { return run.board(); }
    bool undoOn() { return b().undoButton->interactable(); }
    bool redoOn() { return b().redoButton->interactable(); }
};

TEST_F(HistoryRun, ButtonsFollowTheCursor) {
    EXPECT_FALSE(undoOn());
    EXPECT_FALSE(redoOn());
    run.slide({1, 2, 0}, {1, 0});
    EXPECT_EQ(b().currentMove(), 1);
    EXPECT_TRUE(undoOn());
    EXPECT_FALSE(redoOn());
    run.click("UndoButton");
    EXPECT_EQ(b().currentMove(), 0);
    EXPECT_FALSE(undoOn());
    EXPECT_TRUE(redoOn());
    // A disabled button does nothing.
    run.click("UndoButton");
    EXPECT_EQ(b().moveCursor, -1);
    run.click("RedoButton");
    EXPECT_EQ(b().currentMove(), 1);
    EXPECT_EQ(b().currentMoveText->text(), "1");
}

TEST_F(HistoryRun, ANewMoveAfterUndoDropsTheRedoTail) {
    ball::Tile* a = run.tile(1, 2);
    run.slide({1, 2, 0}, {1, 0});   // A
    run.slide({1, 1, 0}, {0, 1});   // B
    run.slide({2, 1, 0}, {-1, 0});  // C
    ASSERT_EQ(b().currentMove(), 3);
    run.click("UndoButton");
    run.click("UndoButton");
    ball::Tile* d = run.tile(0, 2);
    run.slide({0, 2, 0}, {1, 0});  // D
    ASSERT_EQ(b().moves.size(), 2u);
    EXPECT_EQ(b().moves[0].tile.get(), a);
    EXPECT_EQ(b().moves[1].tile.get(), d);
    EXPECT_EQ(b().moves[1].fromPosition, (eng::Vec3{0, 2, 0}));
    EXPECT_EQ(b().moves[1].toPosition, (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(b().moveCursor, 1);
    EXPECT_EQ(b().currentMove(), 2);
    EXPECT_FALSE(redoOn());
    EXPECT_TRUE(undoOn());
}

TEST_F(HistoryRun, UndoTakesTheCellBackAtOnce) {
    ball::Tile* a = run.tile(1, 2);
    run.slide({1, 2, 0}, {1, 0});
    run.click("UndoButton");
    // The tile is still on its way back, but the table already has it in (1, 2) again.
    EXPECT_FALSE(PlayRun::atRest(*a));
    EXPECT_EQ(run.tile(1, 2), a);
    EXPECT_EQ(run.tile(2, 2), nullptr);
    ball::Tile* neighbour = run.tile(0, 2);
    EXPECT_FALSE(neighbour->CanMove({1, 0, 0}));
    run.drag({0, 2, 0}, {0.5f, 0}, 0.1f, 2);
    run.wait(0.2f);
    EXPECT_EQ(neighbour->position, (eng::Vec3{0, 2, 0}));
    EXPECT_TRUE(PlayRun::atRest(*a));
    EXPECT_EQ(b().currentMove(), 0);
}

TEST_F(HistoryRun, UndoingAllAndRedoingAllRestoresTheCount) {
    run.slide({1, 2, 0}, {1, 0});
    run.slide({1, 1, 0}, {0, 1});
    run.slide({2, 1, 0}, {-1, 0});
    for (int i = 0; i < 3; ++i) run.click("UndoButton");
    EXPECT_EQ(b().currentMove(), 0);
    EXPECT_FALSE(undoOn());
    EXPECT_EQ(run.tile(1, 2)->position, (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(run.tile(2, 2), nullptr);
    for (int i = 0; i < 3; ++i) run.click("RedoButton");
    EXPECT_EQ(b().currentMove(), 3);
    EXPECT_FALSE(redoOn());
    EXPECT_EQ(run.tile(2, 1), nullptr);
    run.wait(0.1f);
    for (const auto& [cell, tile] : b().tiles) EXPECT_TRUE(PlayRun::atRest(*tile));
    // Each undo and redo slides with the slide effect.
    int slides = 0;
    for (const std::string& s : run.h->soundsPlayed()) slides += s == "tile_slide";
    EXPECT_EQ(slides, 9);
}

}  // namespace
}  // namespace balltest
