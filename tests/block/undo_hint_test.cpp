// Undo, replay with its input lock, and the hint playback with the pointing hand.
#include <gtest/gtest.h>

#include "block/hand_move.h"
#include "common/reduce_motion.h"
#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

// Each test starts on the first level of pack 0, where piece 0 stands at (0,3), piece 1 at (3,1)
// and piece 2 at (3,0). Tests that call Build again replace that scene and must call Start
// themselves.
struct UndoHintTest : BoardTest {
    void SetUp() override {
        Build();
        Start(0, 1);
    }
    // Thirty frames make the drag slow enough that the release does not throw the piece, so it
    // lands where the drag ends.
    void Slide(eng::Vec2 from, eng::Vec2 to) { Drag(Cell(from.x, from.y), Cell(to.x, to.y), 30); }
    block::HandMove& Hand() { return *block::HandMove::instance; }
    bool Dimmed(size_t k) { return Piece(k).fadeObj->activeSelf(); }
};

// Three moves and three undos give a count of 6. Each undo must also free and retake grid cells,
// which the PointCanMoveInLine checks show on piece 1.
TEST_F(UndoHintTest, UndoTakesBackNewestFirstAndCountsAsAMove) {
    Slide({3, 0}, {4, 0});
    // Piece 1 covers (3,2) as well as its own cell (3,1), so this grab from above takes it down
    // one row, to (3,0).
    Slide({3, 2}, {3, 1});
    Slide({0, 3}, {1, 3});
    EXPECT_EQ(gm->move, 3);
    EXPECT_TRUE(Interactable(2));
    pm->UndoGame();
    EXPECT_EQ(At(0), (eng::Vec3{0, 3, 0}));
    EXPECT_EQ(At(1), (eng::Vec3{3, 0, 0}));
    pm->UndoGame();
    EXPECT_EQ(At(1), (eng::Vec3{3, 1, 0}));
    EXPECT_EQ(Piece(1).PointCanMoveInLine(false), 0);  // the grid follows: row 0 is free
    EXPECT_TRUE(Interactable(2));
    pm->UndoGame();
    EXPECT_EQ(At(2), (eng::Vec3{3, 0, 0}));
    // Piece 2 is back on (3,0), so piece 1 can go no lower than row 1.
    EXPECT_EQ(Piece(1).PointCanMoveInLine(false), 1);
    EXPECT_EQ(moveText->text(), "6");
    EXPECT_FALSE(Interactable(2));
    pm->UndoGame();  // nothing left: no move counted
    EXPECT_EQ(gm->move, 6);
}

// Unlike a hint, a replay leaves input locked after the pieces are back, and the buttons return
// together with the input.
TEST_F(UndoHintTest, ReplayPutsPiecesBackAndLocksInputForTheLockTime) {
    Slide({3, 0}, {4, 0});
    Slide({3, 2}, {3, 1});
    // Stored before the replay so that the label picks it up: best move 5, over the three steps of
    // the hint.
    h.prefs->setInt("Move_0_1", 5);
    pm->ReplayGame(true);
    EXPECT_EQ(At(1), (eng::Vec3{3, 1, 0}));
    EXPECT_EQ(At(2), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(moveText->text(), "0");
    EXPECT_EQ(bestMoveText->text(), "5/3");
    EXPECT_FALSE(pm->isMoveBeginGame);
    EXPECT_FALSE(Interactable(0));
    // About 1.06 seconds. The next lines stop 0.05 seconds short of it, then take four frames,
    // about 0.067 seconds, to pass it.
    EXPECT_FLOAT_EQ(pm->LockTime(), 4 / 1.7f * 0.45f);
    h.advance(pm->LockTime() - 0.05f);
    EXPECT_FALSE(pm->isMoveBeginGame);
    h.step(4);
    EXPECT_TRUE(pm->isMoveBeginGame);
    EXPECT_TRUE(Interactable(0));
    EXPECT_TRUE(Interactable(1));
    EXPECT_FALSE(Interactable(2));  // undo: nothing to undo on a fresh layout
}

TEST_F(UndoHintTest, ASecondReplayDoesNotPushTheUnlockBack) {
    pm->ReplayGame(true);
    h.advance(0.5f);
    pm->ReplayGame(true);
    // This brings the time since the first replay to the lock time plus 0.05 seconds. A lock
    // restarted by the second replay would still have about 0.45 seconds to run.
    h.advance(pm->LockTime() - 0.5f + 0.05f);
    EXPECT_TRUE(pm->isMoveBeginGame);
}

TEST_F(UndoHintTest, ReplayAfterAWinShowsTheLevelAgain) {
    Slide({3, 0}, {4, 0});
    Slide({3, 2}, {3, 1});
    // The key block wins on the way at column 2, so this drag is not counted and the glide begins.
    Slide({0, 3}, {3, 3});
    h.advance(1.1f);
    ASSERT_EQ(popups.size(), 1u);
    pm->ReplayGame(true);
    WaitForInput();
    EXPECT_FALSE(pm->isWinGame);
    // The end of play hid the pieces, so the replay has to show them and make them pickable again.
    // The drag at the end proves that with a real move, counted from zero.
    EXPECT_TRUE(Piece(0).gameObject().activeSelf());
    EXPECT_TRUE(Piece(0).boxsObj->activeSelf());
    EXPECT_EQ(At(0), (eng::Vec3{0, 3, 0}));
    Slide({3, 0}, {4, 0});
    EXPECT_EQ(gm->move, 1);
}

// The pieces are hidden while the key block is still gliding. Its update flag must drop too, or
// the glide would go on with a hidden piece.
TEST_F(UndoHintTest, LeavingDuringTheGlideStopsItAndHidesThePieces) {
    Slide({3, 0}, {4, 0});
    Slide({3, 2}, {3, 1});
    Slide({0, 3}, {3, 3});
    ASSERT_TRUE(pm->isWinGame);
    pm->HideAllBlock();
    EXPECT_FALSE(Piece(0).isUpdate);
    for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(Piece(k).gameObject().activeSelf());
}

// Plays all three steps on one board: piece 2 to (4,0), piece 1 to (3,0), then piece 0 toward
// (4,3). At each step only the piece to move is left undimmed, and an outline marks its target.
TEST_F(UndoHintTest, HintPlaysTheSolutionStepByStep) {
    Slide({0, 3}, {1, 3});  // a move first: the hint starts from the layout again
    pm->HintGame();
    EXPECT_EQ(At(0), (eng::Vec3{0, 3, 0}));
    EXPECT_EQ(gm->move, 0);
    EXPECT_TRUE(pm->isHint);
    // The hint resets the board as a replay does but opens input at once, because the player has
    // to make the step.
    EXPECT_TRUE(pm->isMoveBeginGame);
    EXPECT_FALSE(Interactable(1));
    EXPECT_FALSE(Interactable(2));
    EXPECT_TRUE(Dimmed(0));
    EXPECT_TRUE(Dimmed(1));
    EXPECT_FALSE(Dimmed(2));
    EXPECT_FALSE(Piece(0).boxsObj->activeSelf());  // dimmed pieces cannot be picked
    ASSERT_TRUE(pm->shadowBlock);
    block::BlockObj& outline = *pm->shadowBlock;
    EXPECT_EQ(outline.gameObject().name(), "Block_Shadow_Block_2");
    EXPECT_EQ(outline.position(), (eng::Vec3{4, 0, 0}));
    // The outline is an ordinary block object with only its hint part shown. Its picture and pick
    // box are off, so it cannot be dragged.
    EXPECT_TRUE(outline.hintObj->activeSelf());
    EXPECT_FALSE(outline.boxsObj->activeSelf());
    EXPECT_FALSE(outline.image->gameObject().activeSelf());

    // The hand glides from (3,0) toward (4,0) and starts again near the end.
    EXPECT_EQ(Hand().gameObject().localPosition(), (eng::Vec3{3, 0, 0}));
    // Over 120 frames a fall in x can only be the hand starting over. It turns back about halfway,
    // near 3.5, before it reaches the target at 4.
    float furthest = 0;
    bool restarted = false;
    for (int i = 0; i < 120; ++i) {
        const float before = Hand().gameObject().localPosition().x;
        h.step();
        const float x = Hand().gameObject().localPosition().x;
        furthest = std::max(furthest, x);
        restarted = restarted || x < before;
    }
    EXPECT_TRUE(restarted);
    EXPECT_LT(furthest, 3.5f + 0.01f);

    // A wrong landing goes back, counts, and keeps the step.
    Slide({3, 0}, {2, 0});
    EXPECT_EQ(At(2), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(gm->move, 1);
    EXPECT_EQ(pm->countHint, 0);

    // A release inside the throw window does not throw.
    Drag(Cell(3, 0), Cell(3.6f, 0), 10);
    EXPECT_FALSE(pm->autoMoveBlock);
    EXPECT_EQ(At(2), (eng::Vec3{4, 0, 0}));
    EXPECT_EQ(pm->countHint, 1);
    EXPECT_TRUE(Dimmed(0));
    EXPECT_FALSE(Dimmed(1));
    EXPECT_EQ(pm->shadowBlock->position(), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(pm->shadowBlock->gameObject().name(), "Block_Shadow_Block_1");

    Slide({3, 2}, {3, 1});
    EXPECT_EQ(pm->countHint, 2);
    EXPECT_EQ(pm->shadowBlock->position(), (eng::Vec3{4, 3, 0}));
    EXPECT_FALSE(Dimmed(0));
    h.press(Cell(0, 3));
    // Columns 3 and 4 are already clear, so the win comes at column 2, before the step's own
    // target at column 4.
    for (int i = 1; i <= 20 && !pm->isWinGame; ++i) h.move(Cell(0.2f * static_cast<float>(i), 3));
    EXPECT_TRUE(pm->isWinGame);  // won on the way, before the playback finishes
    h.release(Cell(4, 3));
    h.advance(1.1f);
    ASSERT_EQ(popups.size(), 1u);
    // Three stars, three moves, best three: the wrong landing and the two finished steps count,
    // the winning drag does not.
    EXPECT_EQ(popups[0], std::make_tuple(3, 3, 3));
}

TEST_F(UndoHintTest, HintButtonsComeBackWithTheUnlockOfItsReset) {
    pm->HintGame();
    EXPECT_FALSE(Interactable(1));
    Slide({3, 0}, {2, 0});  // a counted move during the playback leaves undo off
    EXPECT_EQ(gm->move, 1);
    EXPECT_FALSE(Interactable(2));
    // The slide took half a second of the lock time that began with HintGame, so this ends 0.05
    // seconds after the unlock.
    h.advance(pm->LockTime() - 0.5f + 0.05f);
    EXPECT_TRUE(Interactable(1));
    EXPECT_TRUE(pm->isHint);
}

// The second call must drop the progress of the first: piece 2 returns to (3,0) and the outline to
// the first target.
TEST_F(UndoHintTest, AHintDuringAHintStartsAgainFromStepZero) {
    pm->HintGame();
    Slide({3, 0}, {4, 0});
    ASSERT_EQ(pm->countHint, 1);
    pm->HintGame();
    EXPECT_EQ(pm->countHint, 0);
    EXPECT_EQ(At(2), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(pm->shadowBlock->position(), (eng::Vec3{4, 0, 0}));
    EXPECT_EQ(pm->blockObjsWidth2.size(), 2u);  // outlines come from the pool
}

TEST_F(UndoHintTest, FinishingThePlaybackRestoresTheBoard) {
    // The hint has a single step, piece 2 by two cells, so landing on (2,0) ends the playback
    // without winning the level.
    Build({Pack("Open", {kOpenLayout}, {R"({"private_ad":[{"blockIndex":2,"numberMove":2}]})"})});
    Start(0, 1);
    pm->HintGame();
    Slide({0, 0}, {2, 0});
    EXPECT_FALSE(pm->isHint);
    EXPECT_FALSE(Dimmed(0));
    EXPECT_FALSE(pm->shadowBlock->gameObject().activeSelf());
    EXPECT_EQ(Hand().gameObject().localPosition(), block::HandMove::kParked);
    EXPECT_TRUE(Interactable(1));
}

TEST_F(UndoHintTest, TheHandLoopsOrWithLessMotionMakesOnePassAndRests) {
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "reduce motion on" : "off");
        // Set before the hint begins, so the hand's whole run uses the setting under test.
        common::ReduceMotion::Set(*h.engine, still);
        Start(0, 1);
        pm->HintGame();
        block::HandMove& hand = Hand();
        int restarts = 0;
        eng::Vec3 last = hand.gameObject().localPosition();
        for (int frame = 0; frame < 240; ++frame) {
            h.step();
            const eng::Vec3 now = hand.gameObject().localPosition();
            // Gliding takes the hand away from its start, so a drop of more than 0.3 in that
            // distance within one frame is a jump back. The bool adds one for each jump.
            restarts += eng::distance(now, hand.from) < eng::distance(last, hand.from) - 0.3f;
            last = now;
        }
        if (still) {
            EXPECT_EQ(restarts, 0);
            EXPECT_EQ(last, hand.to);
        } else {
            EXPECT_GE(restarts, 2);
        }
    }
}

// One list is empty, the other names piece 7 on a board of three. A move is made first so that a
// wrongly started hint would show: it would put piece 2 back and clear the count.
TEST_F(UndoHintTest, UnusableOrEmptyHintsDoNothing) {
    for (const char* hints :
         {R"({"private_ad":[]})", R"({"private_ad":[{"blockIndex":7,"numberMove":1}]})"}) {
        SCOPED_TRACE(hints);
        Build({Pack("P", {kExampleLayout}, {hints})});
        Start(0, 1);
        Slide({3, 0}, {4, 0});
        pm->HintGame();
        EXPECT_FALSE(pm->isHint);
        EXPECT_EQ(gm->move, 1);
        EXPECT_EQ(At(2), (eng::Vec3{4, 0, 0}));
        EXPECT_FALSE(pm->shadowBlock);
    }
}

}  // namespace
}  // namespace blocktest
