// Drag input: slow drops to the nearest cell, reach, throws and their time window, halves to
// even, the second finger, pause, and what counts as a move.
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

// The open layout: the key block (piece 0) at column 1 of row 3 with reach 0 to 3, piece 2 at
// (0,0) with reach 0 to 4.
struct DragTest : BoardTest {
    void SetUp() override {
        Build();
        Start(0, 2);
    }
    void Settle() { h.advance(0.5f); }
};

TEST_F(DragTest, SlowDropsLandOnTheNearestCellWithinReach) {
    struct Case {
        float dx;
        float rest;
        int moves;
    };
    for (Case c : {Case{2.4f, 3, 1}, Case{0.4f, 1, 0}, Case{-0.6f, 0, 1}, Case{5, 3, 1}}) {
        SCOPED_TRACE(c.dx);
        Start(0, 2);
        effects.clear();
        h.press(Cell(1, 3));
        float furthest = 0;
        for (int i = 1; i <= 30; ++i) {
            h.move(Cell(1 + c.dx * static_cast<float>(i) / 30, 3));
            furthest = std::max(furthest, At(0).x);
        }
        EXPECT_LE(furthest, 3.f);  // follows the pointer only up to its reach
        h.release(Cell(1 + c.dx, 3));
        EXPECT_EQ(At(0), (eng::Vec3{c.rest, 3, 0}));
        EXPECT_EQ(gm->move, c.moves);
        ASSERT_EQ(pm->undoActions.size(), static_cast<size_t>(c.moves));
        if (c.moves) {
            EXPECT_EQ(pm->undoActions[0].prevPosition, (eng::Vec3{1, 3, 0}));
        }
        if (c.moves) {
            EXPECT_TRUE(Interactable(2));
        }
        EXPECT_EQ(effects, (std::vector<std::string>{"touch", "place"}));
        EXPECT_EQ(moveText->text(), std::to_string(c.moves));
        EXPECT_EQ(pm->selectedBlock.get(), nullptr);
    }
}

TEST_F(DragTest, AQuickReleaseThrowsByThePointerTravel) {
    // Dragged 1.2 to the right in 0.2 s: at 2.2 when let go, thrown toward 3.4, held at 3.
    Drag(Cell(1, 3), Cell(2.2f, 3), 12);
    EXPECT_TRUE(pm->autoMoveBlock);
    EXPECT_EQ(pm->selectedPositionBlock, (eng::Vec3{3, 3, 0}));
    EXPECT_EQ(gm->move, 0);
    h.advance(0.15f);
    EXPECT_TRUE(h.engine->tweens().isTweening(Piece(0).gameObject()));
    EXPECT_GT(At(0).x, 2.2f);
    EXPECT_LT(At(0).x, 3.f);
    // Nothing is taken while the throw runs.
    h.press(Cell(0, 0));
    EXPECT_EQ(pm->selectedBlock.get(), &Piece(0).gameObject());
    h.release(Cell(0, 0));
    h.advance(0.2f);
    EXPECT_EQ(At(0), (eng::Vec3{3, 3, 0}));
    EXPECT_FALSE(pm->triggerAutoMoveBlock);
    EXPECT_EQ(gm->move, 1);
    EXPECT_EQ(At(2), (eng::Vec3{0, 0, 0}));
}

TEST_F(DragTest, ThrowsOnlyBetweenATenthAndAQuarterOfASecondBoundsIncluded) {
    // Dragged 0.3 cells: a drop goes back to column 1, a throw reaches 1.6, so column 2.
    struct Case {
        int frames;  // at 60 frames a second
        bool thrown;
    };
    for (Case c : {Case{3, false}, Case{6, true}, Case{15, true}, Case{18, false}}) {
        SCOPED_TRACE(c.frames);
        Start(0, 2);
        Drag(Cell(1, 3), Cell(1.3f, 3), c.frames);
        Settle();
        EXPECT_EQ(At(0).x, c.thrown ? 2.f : 1.f);
        EXPECT_EQ(gm->move, c.thrown ? 1 : 0);
    }
}

TEST_F(DragTest, AThrowAcrossTheAxisUsesTheWholeTravelAndHalvesGoToEven) {
    struct Case {
        size_t piece;
        eng::Vec2 at;
        float rest;
    };
    // Straight up 1.5 cells: from column 0 to 1.5, so 2; from column 1 to 2.5, so 2 as well.
    for (Case c : {Case{2, {0, 0}, 2}, Case{0, {1, 3}, 2}}) {
        SCOPED_TRACE(c.piece);
        Start(0, 2);
        Drag(Cell(c.at.x, c.at.y), Cell(c.at.x, c.at.y + 1.5f), 12);
        Settle();
        EXPECT_EQ(At(c.piece), (eng::Vec3{c.rest, c.at.y, 0}));
        EXPECT_EQ(gm->move, 1);
    }
}

TEST_F(DragTest, ASecondFingerFreezesInputWhileItIsDown) {
    h.backend.press(Cell(1, 3), 1);
    h.step();
    h.backend.move(Cell(2, 3), 1);
    h.step();
    EXPECT_EQ(At(0).x, 2.f);
    h.backend.press(Cell(4, 1), 2);
    h.step();
    h.backend.move(Cell(3, 3), 1);
    h.step(5);
    EXPECT_EQ(At(0).x, 2.f);
    h.backend.release(Cell(4, 1), 2);
    h.step();
    EXPECT_EQ(At(0).x, 3.f);
    h.advance(0.5f);
    h.backend.release(Cell(3, 3), 1);
    h.step();
    EXPECT_EQ(At(0), (eng::Vec3{3, 3, 0}));
    EXPECT_EQ(gm->move, 1);
}

TEST_F(DragTest, TheDraggingFingerLiftedWhileASecondStaysDownSettlesTheBlock) {
    h.backend.press(Cell(1, 3), 1);
    h.step();
    h.backend.move(Cell(2.3f, 3), 1);
    h.step();
    h.advance(0.5f);
    h.backend.press(Cell(4, 1), 2);
    h.step();
    h.backend.release(Cell(2.3f, 3), 1);
    h.step();
    EXPECT_EQ(At(0), (eng::Vec3{2, 3, 0}));
    EXPECT_EQ(pm->selectedBlock.get(), nullptr);
    EXPECT_EQ(gm->move, 1);
    // The finger left on the screen is no drag of its own, and its release changes nothing.
    h.backend.move(Cell(5, 1), 2);
    h.step(3);
    h.backend.release(Cell(5, 1), 2);
    h.step();
    EXPECT_EQ(At(0), (eng::Vec3{2, 3, 0}));
    EXPECT_EQ(gm->move, 1);
}

TEST_F(DragTest, PausedBoardIgnoresPressesAndGoesOnAfterwards) {
    pm->OnEventPause(true);
    Drag(Cell(1, 3), Cell(3, 3), 30);
    EXPECT_EQ(At(0).x, 1.f);
    EXPECT_EQ(pm->selectedBlock.get(), nullptr);
    pm->OnEventPause(false);
    Drag(Cell(1, 3), Cell(3, 3), 30);
    EXPECT_EQ(At(0).x, 3.f);
    EXPECT_EQ(moveText->text(), "1");
}

TEST_F(DragTest, PressesOnNothingSelectNothing) {
    Drag(Cell(3, 1), Cell(4, 1), 30);
    EXPECT_EQ(pm->selectedBlock.get(), nullptr);
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(gm->move, 0);
}

TEST_F(DragTest, InputWaitsForTheLockAfterAStart) {
    pm->PlayGame(0.06f);
    h.advance(0.1f);
    EXPECT_FALSE(pm->isMoveBeginGame);
    EXPECT_FALSE(Interactable(0));
    Drag(Cell(1, 3), Cell(3, 3), 30);
    EXPECT_EQ(At(0).x, 1.f);
}

}  // namespace
}  // namespace blocktest
