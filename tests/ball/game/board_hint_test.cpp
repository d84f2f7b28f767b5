// The paid hint: 10 coins once per visit, the cell-by-cell reveal, the toggle, and no hint
// without the coins.
#include <gtest/gtest.h>

#include "shell/currency_controller.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

struct HintRun : ::testing::Test {
    PlayRun run;
    void SetUp() override {
        // A hint track of four cells.
        run.AddLevel(0, 0,
                     MakeLevel(LM::NoStar, 3, "F F F F / F Nud . F / F Nlr Nud F / Sr Nlr . Gl",
                               {{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    }
    int shown() {
        int n = 0;
        for (auto& cell : run.board().hintRegion->children()) n += cell->activeSelf();
        return n;
    }
    int coins() { return shell::CurrencyController::GetBalance(*run.h->engine); }
};

TEST_F(HintRun, FirstHintCostsTenThenTogglesForFree) {
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    ball::Board& b = run.board();
    run.click("HintButton");
    EXPECT_EQ(coins(), 15);
    EXPECT_TRUE(b.usedHint);
    EXPECT_TRUE(b.hintBeginShowing);
    EXPECT_EQ(shown(), 1);
    run.click("HintButton");  // during the reveal: nothing
    EXPECT_TRUE(b.hintBeginShowing);
    EXPECT_EQ(coins(), 15);
    run.wait(0.3f);
    EXPECT_EQ(shown(), 4);  // all cells after (n - 1) x 0.1 s
    run.wait(0.15f);
    ASSERT_TRUE(b.hintShowing);
    ASSERT_FALSE(b.hintBeginShowing);
    run.click("HintButton");  // hides
    EXPECT_FALSE(b.hintShowing);
    EXPECT_EQ(shown(), 0);
    run.click("HintButton");  // shows again, free
    EXPECT_EQ(coins(), 15);
    EXPECT_TRUE(b.hintBeginShowing);
    run.wait(0.5f);
    EXPECT_EQ(shown(), 4);
}

TEST_F(HintRun, NineCoinsRevealNothingAndTheNextPressAsksAgain) {
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 9);
    ball::Board& b = run.board();
    run.click("HintButton");
    run.wait(0.5f);
    EXPECT_EQ(coins(), 9);
    EXPECT_FALSE(b.usedHint);
    EXPECT_FALSE(b.hintBeginShowing || b.hintShowing);
    EXPECT_EQ(shown(), 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 10);
    run.click("HintButton");
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(b.hintBeginShowing);
}

TEST_F(HintRun, AfterTheSolveUndoRedoAndHintDoNothing) {
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 25);
    run.slide({2, 1, 0}, {0, 1});  // the straight up out of the way
    run.slide({1, 1, 0}, {1, 0});  // the across piece to the right
    run.click("UndoButton");
    run.click("RedoButton");
    run.wait(0.1f);
    run.slide({2, 1, 0}, {0, -1});  // and down: solved
    ball::Board& b = run.board();
    ASSERT_TRUE(run.controller().isComplete);
    const int afterTheWin = coins();  // the win's own coins are stored with it
    const size_t sounds = run.h->soundsPlayed().size();
    run.click("UndoButton");
    run.click("RedoButton");
    EXPECT_EQ(b.currentMove(), 3);
    EXPECT_EQ(b.moveCursor, 2);
    b.UndoMove();
    b.RedoMove();
    EXPECT_EQ(b.currentMove(), 3);
    b.ShowHint();
    EXPECT_EQ(coins(), afterTheWin);
    EXPECT_FALSE(b.hintBeginShowing);
    // Neither the slide of an undo nor a hint click.
    for (size_t i = sounds; i < run.h->soundsPlayed().size(); ++i)
        EXPECT_NE(run.h->soundsPlayed()[i], "button");
}

}  // namespace
}  // namespace balltest
