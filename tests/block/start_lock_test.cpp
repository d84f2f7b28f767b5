// The start lock as the player sees it: the pieces arrive in layout order while input is locked,
// the last one landing as the lock ends; a drag during the lock only nudges the touched piece,
// and a drag right after it moves the piece as usual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block/board_arrival.h"
#include "tests/block/board_fixture.h"

namespace {

struct StartLockTest : blocktest::BoardTest {
    block::BoardArrival& arrival() { return *h.scene().findObjectOfType<block::BoardArrival>(); }
    double now() const { return h.engine->time().time(); }
    // Picks the open layout and starts it, stopping once its pieces are placed (input locked).
    void Place() {
        gm->SelectedGameMode(0);
        gm->CurrentLevel = &gm->AllLevels[0].at(1);
        gm->CurrentLevel->LoadHint(h.log);
        gm->CurrentLevel->LoadBlock(h.log);
        gm->PlayGame();
        pm->PlayGame(0.06f);
        for (int i = 0; i < 60 && pm->blockObjsInGame.empty(); ++i) h.step();
        ASSERT_EQ(pm->blockObjsInGame.size(), 3u);
    }
};

TEST_F(StartLockTest, PiecesArriveInOrderAndTheLastLandsAsTheLockEnds) {
    const std::vector<std::string> starts = {"level placed", "restart"};
    for (const std::string& how : starts) {
        SCOPED_TRACE(how);
        Build();
        Place();
        if (how == "restart") {
            WaitForInput();
            pm->ReplayGame(true);
        }
        const double begun = now();
        ASSERT_FALSE(pm->isMoveBeginGame);
        ASSERT_TRUE(arrival().Arriving());
        EXPECT_NEAR(arrival().LandTime(2), pm->LockTime(), 1e-5);

        std::vector<double> landed(3, -1);
        for (int i = 0; i < 600 && !pm->isMoveBeginGame; ++i) {
            h.step();
            for (size_t k = 0; k < 3; ++k)
                if (landed[k] < 0 && !arrival().Moved(Piece(k))) landed[k] = now() - begun;
        }
        ASSERT_TRUE(pm->isMoveBeginGame);
        const double unlocked = now() - begun;
        EXPECT_LT(landed[0], landed[1]);
        EXPECT_LT(landed[1], landed[2]);
        EXPECT_NEAR(landed[2], unlocked, 1.5 * h.dt);
        EXPECT_NEAR(unlocked, pm->LockTime(), 1.5 * h.dt);
        EXPECT_FALSE(arrival().Arriving());
        // The pictures only moved: the pieces stood on their cells all along.
        EXPECT_EQ(At(0), (eng::Vec3{1, 3, 0}));
        EXPECT_EQ(At(2), (eng::Vec3{0, 0, 0}));
    }
}

TEST_F(StartLockTest, ADragDuringTheLockNudgesOnlyAndADragRightAfterMoves) {
    Build();
    Place();
    h.advance(0.45f);  // the key block (first in the layout) has landed; the lock runs on
    ASSERT_FALSE(pm->isMoveBeginGame);
    ASSERT_FALSE(arrival().Moved(Piece(0)));

    h.press(Cell(1, 3));
    for (int i = 1; i <= 4; ++i) h.move(Cell(1 + 0.5f * static_cast<float>(i), 3));
    EXPECT_TRUE(arrival().Moved(Piece(0)));  // the nudge under way
    h.release(Cell(3, 3));
    EXPECT_EQ(At(0), (eng::Vec3{1, 3, 0}));
    EXPECT_EQ(gm->move, 0);
    EXPECT_TRUE(pm->undoActions.empty());
    EXPECT_TRUE(effects.empty());  // not picked: no touch, no place
    h.advance(block::BoardArrival::kNudge);
    EXPECT_FALSE(arrival().Moved(Piece(0)));  // back at rest

    WaitForInput();
    Drag(Cell(1, 3), Cell(3, 3), 30);
    EXPECT_EQ(At(0), (eng::Vec3{3, 3, 0}));
    EXPECT_EQ(gm->move, 1);
    EXPECT_EQ(pm->undoActions.size(), 1u);
}

}  // namespace
