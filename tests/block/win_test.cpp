// Winning: the worked example played by dragging, the star rule, keeping the best rating and
// move count across a restart, the star balance, unlocking, and moving on to the next level.
#include <gtest/gtest.h>

#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

struct WinTest : BoardTest {
    // A slow drag from one board point to another (half a second).
    void Slide(eng::Vec2 from, eng::Vec2 to) { Drag(Cell(from.x, from.y), Cell(to.x, to.y), 30); }
    // Plays the worked example's solution with extra back-and-forth moves of piece 2 first.
    void Solve(int extraPairs) {
        for (int i = 0; i < extraPairs; ++i) {
            Slide({3, 0}, {4, 0});
            Slide({4, 0}, {3, 0});
        }
        Slide({3, 0}, {4, 0});
        Slide({3, 2}, {3, 1});
        h.press(Cell(0, 3));
        for (int i = 1; i <= 20 && !pm->isWinGame; ++i)
            h.move(Cell(0.2f * static_cast<float>(i), 3));
        h.release(Cell(4, 3));
    }
};

TEST_F(WinTest, WorkedExampleWonDuringTheDragWithThreeStars) {
    Build();
    Start(0, 1);
    Slide({3, 0}, {4, 0});
    Slide({3, 2}, {3, 1});
    EXPECT_EQ(At(1), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(Piece(0).PointCanMoveInLine(true), 4);
    h.press(Cell(0, 3));
    float winAt = -1;
    for (int i = 1; i <= 20 && winAt < 0; ++i) {
        h.move(Cell(0.2f * static_cast<float>(i), 3));
        if (pm->isWinGame) winAt = 0.2f * static_cast<float>(i);
    }
    EXPECT_FLOAT_EQ(winAt, 2.f);  // at 1.8 not yet
    EXPECT_EQ(pm->selectedBlock.get(), nullptr);
    EXPECT_FALSE(pm->arrowImage->activeSelf());
    EXPECT_TRUE(Piece(0).isUpdate);
    h.release(Cell(4, 3));
    EXPECT_EQ(gm->move, 2);  // the winning drag does not count
    h.advance(0.5f);
    EXPECT_GT(At(0).x, 4.f);  // gliding out toward (8,3)
    EXPECT_TRUE(popups.empty());
    h.advance(0.55f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], std::make_tuple(3, 2, 2));
    EXPECT_EQ(effects.back(), "win");
    for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(Piece(k).gameObject().activeSelf());
    for (size_t b = 0; b < 3; ++b) EXPECT_FALSE(Interactable(b));
    EXPECT_EQ(h.prefs->getInt("Star_0_1"), 3);
    EXPECT_EQ(h.prefs->getInt("Move_0_1"), 2);
    EXPECT_EQ(h.prefs->getInt("Mode_0"), 2);
    EXPECT_EQ(h.prefs->getInt("TotalStar_MoveBlock"), 4);
    EXPECT_EQ(gm->CurrentLevel->valueAddTotalStar, 3);
}

TEST_F(WinTest, StarRule) {
    Build();
    Start(0, 1);  // three hint steps
    struct Case {
        int moves, stars;
    };
    for (Case c : {Case{2, 3}, Case{4, 3}, Case{5, 2}, Case{7, 2}, Case{8, 1}, Case{40, 1}}) {
        gm->move = c.moves;
        EXPECT_EQ(gm->CaculatorStarLevel(), c.stars) << c.moves;
    }
}

TEST_F(WinTest, BestMoveKeepsTheLowest) {
    Build();
    Start(0, 1);
    struct Case {
        int moves, kept;
    };
    for (Case c : {Case{9, 9}, Case{12, 9}, Case{7, 7}}) {
        gm->move = c.moves;
        gm->SetBestMove();
        EXPECT_EQ(h.prefs->getInt("Move_0_1"), c.kept);
        EXPECT_EQ(gm->bestMove, c.kept);
    }
    EXPECT_EQ(bestMoveText->text(), "7/3");  // follows at once, the popup is over it
}

TEST_F(WinTest, StarsAndBestMoveSurviveARestartAndEveryWinPaysFour) {
    Build();
    Start(0, 1);
    Solve(0);
    h.advance(1.1f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(h.prefs->getInt("TotalStar_MoveBlock"), 4);

    Build();  // the scene again, as after a restart: progress from the store
    EXPECT_EQ(gm->GetLevelCompleteMode(0), 2);
    Start(0, 1);
    EXPECT_EQ(bestMoveText->text(), "2/3");
    Solve(3);  // 8 counted moves: one star
    EXPECT_TRUE(pm->isWinGame) << gm->move;
    h.advance(1.1f);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1], std::make_tuple(1, 8, 2));
    EXPECT_EQ(h.prefs->getInt("Star_0_1"), 3);
    EXPECT_EQ(gm->CurrentLevel->valueAddTotalStar, 0);
    EXPECT_EQ(h.prefs->getInt("Move_0_1"), 2);
    EXPECT_EQ(h.prefs->getInt("TotalStar_MoveBlock"), 8);
}

TEST_F(WinTest, WinningUnlocksTheNextLevelButNotPastTheLast) {
    Build({Pack("Twenty", std::vector<std::string>(20, kExampleLayout),
                std::vector<std::string>(20, kExampleHints))});
    auto win = [&](int level) {
        gm->CurrentLevel = &gm->AllLevels[0][static_cast<size_t>(level - 1)];
        gm->CurrentLevel->Load(h.log);
        gm->move = 3;
        gm->bestMove = 0;
        gm->WinGame();
    };
    win(5);
    EXPECT_EQ(h.prefs->getInt("Mode_0"), 6);
    win(3);
    EXPECT_EQ(gm->gameModeInfors[0].currentLevel, 6);
    for (int level = 6; level <= 19; ++level) win(level);
    EXPECT_EQ(gm->gameModeInfors[0].currentLevel, 20);
    win(20);  // the last level unlocks nothing
    EXPECT_EQ(h.prefs->getInt("Mode_0"), 20);
}

TEST_F(WinTest, ThrownKeyBlockWinsWhenItSettles) {
    Build();
    Start(0, 1);
    Slide({3, 0}, {4, 0});
    Slide({3, 2}, {3, 1});
    // A quick flick from column 0 that stays short of column 2 under the finger.
    Drag(Cell(0, 3), Cell(1.5f, 3), 10);
    EXPECT_FALSE(pm->isWinGame);
    h.advance(0.4f);
    EXPECT_TRUE(pm->isWinGame);
    EXPECT_EQ(gm->move, 3);  // counted before the win was found
}

TEST_F(WinTest, NextLevelCrossesPacksSkipsEmptyOnesAndAsksForEverySecondInterstitial) {
    h.prefs->setInt("PackListItemEasy0", 1);
    h.prefs->setInt("PackListItemHard2", 1);
    Build();
    Start(0, 2);
    struct Step {
        int pack, stage, interstitials;
        const char* title;
    };
    for (Step s : {Step{2, 1, 0, "Hard"}, Step{0, 1, 1, "Easy"}, Step{0, 2, 1, "Easy"},
                   Step{2, 1, 2, "Hard"}}) {
        gm->NextLevel();
        ASSERT_NE(gm->CurrentLevel, nullptr);
        EXPECT_EQ(gm->CurrentLevel->gameMode, s.pack);
        EXPECT_EQ(gm->CurrentLevel->levelStage, s.stage);
        EXPECT_EQ(interstitials, s.interstitials);
        WaitForInput();
        EXPECT_EQ(pm->blockObjsInGame.size(), 3u);
        EXPECT_EQ(moveText->text(), "0");
        // Crossing into a pack selects it: its title, its level pages.
        EXPECT_EQ(gm->levelGameMode, s.pack);
        EXPECT_EQ(packText->text(), s.title);
    }
}

TEST_F(WinTest, NextPastAPacksLastLevelStopsAtALockedPack) {
    Build();
    Start(0, 2);
    std::vector<int32_t> asked;
    gm->onPackLocked = [&](int32_t pack) { asked.push_back(pack); };
    block::LevelBlock* before = gm->CurrentLevel;
    gm->NextLevel();
    EXPECT_EQ(asked, (std::vector<int32_t>{2}));  // the empty pack is passed over
    EXPECT_EQ(gm->CurrentLevel, before);
    EXPECT_EQ(gm->levelGameMode, 0);
}

TEST_F(WinTest, ReplayDuringTheGlideCancelsTheEndOfPlay) {
    Build();
    Start(0, 1);
    Solve(0);
    ASSERT_TRUE(pm->isWinGame);
    pm->ReplayGame(true);
    h.advance(1.5f);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(At(0), (eng::Vec3{0, 3, 0}));
    EXPECT_FALSE(Piece(0).isUpdate);
}

}  // namespace
}  // namespace blocktest
