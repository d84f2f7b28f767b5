// Tile drags on the play scene: which tiles move where, the fifth-of-a-cell rule, flicks,
// springs back, drags after the solve and drags over the hint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/currency_controller.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;

// Empty cells at (1, 2) and (2, 1); (2, 2) is fixed, (2, 0) the goal.
ball::Level DragLevel() {
    return MakeLevel(LM::NoStar, 5, "Nlr . F / Nud Nud . / Sr Nlr Gl", {{0, 0}, {1, 0}, {2, 0}});
}

struct DragCase {
    const char* name;
    eng::Vec3 cell;
    eng::Vec2 cells;  // the drag, in cells
    bool lands;
    eng::Vec3 to;  // where a landed tile is
};

class DirectionTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DirectionTest, DragMovesTheTileOnlyIntoAnEmptyNeighbour) {
    const DragCase& c = GetParam();
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    ball::Tile* tile = run.tile(static_cast<int>(c.cell.x), static_cast<int>(c.cell.y));
    ASSERT_NE(tile, nullptr);
    run.drag(c.cell, c.cells, 0.3f);
    run.wait(0.1f);
    ball::Board& b = run.board();
    if (c.lands) {
        EXPECT_EQ(b.currentMove(), 1);
        EXPECT_EQ(b.GetTile(c.to), tile);
        EXPECT_EQ(b.GetTile(c.cell), nullptr);
        EXPECT_EQ(tile->position, c.to);
    } else {
        EXPECT_EQ(b.currentMove(), 0);
        EXPECT_EQ(b.GetTile(c.cell), tile);
        EXPECT_EQ(tile->position, c.cell);
    }
    EXPECT_TRUE(PlayRun::atRest(*tile));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DirectionTest,
    ::testing::Values(DragCase{"IntoTheEmptyCell", {0, 2, 0}, {0.5f, 0}, true, {1, 2, 0}},
                      DragCase{"OffTheBoard", {0, 2, 0}, {0, 0.5f}, false, {}},
                      DragCase{"IntoAnOccupiedCell", {0, 2, 0}, {0, -0.5f}, false, {}},
                      DragCase{"FixedTile", {2, 2, 0}, {0, -0.5f}, false, {}},
                      DragCase{"GoalTile", {2, 0, 0}, {0, 0.5f}, false, {}},
                      DragCase{"StartTile", {0, 0, 0}, {0, 0.5f}, false, {}},
                      // Equal displacements count as vertical: up into the empty cell above...
                      DragCase{"TieUpIsVertical", {1, 1, 0}, {0.4f, 0.4f}, true, {1, 2, 0}},
                      // ...and down into the occupied cell below, though the right is free.
                      DragCase{"TieDownIsVertical", {1, 1, 0}, {0.4f, -0.4f}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Drags in whole pixels on the 540 by 960 screen, from a point off the cell's centre, so the
// pointer's positions in board units round differently on the two axes: equal pixel distances
// across and up (or down) are still a tie, and a tie is vertical.
struct PixelDragCase {
    const char* name;
    eng::Vec3 cell;
    eng::Vec2 begin;  // where the drag begins, pixels from the cell's centre (x right, y down)
    eng::Vec2 moved;  // then the finger moves this far, pixels (x right, y up)
    bool lands;
    eng::Vec3 to;
};

void PrintTo(const PixelDragCase& c, std::ostream* os) { *os << c.name; }

class PixelDragTest : public ::testing::TestWithParam<PixelDragCase> {};

TEST_P(PixelDragTest, EqualPixelDistancesAcrossAndUpAreATie) {
    const PixelDragCase& c = GetParam();
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    ball::Tile* tile = run.tile(static_cast<int>(c.cell.x), static_cast<int>(c.cell.y));
    ASSERT_NE(tile, nullptr);
    const eng::Vec2 centre = run.cellScreen(c.cell);
    const eng::Vec2 from{std::round(centre.x), std::round(centre.y)};
    const eng::Vec2 begin = from + c.begin;
    const eng::Vec2 end = begin + eng::Vec2{c.moved.x, -c.moved.y};
    run.h->press(from);
    run.h->move(begin);  // past the drag threshold: the drag begins here
    run.h->move(end);
    run.wait(0.5f);  // slowly, so the release is no flick
    run.h->release(end);
    run.wait(0.1f);
    ball::Board& b = run.board();
    EXPECT_EQ(b.currentMove(), c.lands ? 1 : 0);
    EXPECT_EQ(tile->position, c.lands ? c.to : c.cell);
    EXPECT_EQ(b.GetTile(tile->position), tile);
    EXPECT_TRUE(PlayRun::atRest(*tile));
}

// (0, 2) has the board's edge above, an occupied cell below and the empty cell to its right;
// (1, 1) has the empty cell above and to its right and an occupied cell below.
INSTANTIATE_TEST_SUITE_P(
    Ties, PixelDragTest,
    ::testing::Values(
        PixelDragCase{"UpRightWithUpOffTheBoard", {0, 2, 0}, {-30, -12}, {41, 41}, false, {}},
        PixelDragCase{"UpRightWithUpOffTheBoardAgain", {0, 2, 0}, {-30, -17}, {34, 34}, false, {}},
        PixelDragCase{"DownRightWithDownOccupied", {0, 2, 0}, {-30, -12}, {41, -41}, false, {}},
        PixelDragCase{"DownRightFromTheMiddle", {1, 1, 0}, {-30, -12}, {34, -34}, false, {}},
        PixelDragCase{"UpRightGoesUp", {1, 1, 0}, {-30, -22}, {34, 34}, true, {1, 2, 0}},
        PixelDragCase{"UpRightGoesUpAgain", {1, 1, 0}, {-30, -27}, {27, 27}, true, {1, 2, 0}},
        // One pixel more either way decides.
        PixelDragCase{"OnePixelMoreAcross", {0, 2, 0}, {-30, -12}, {42, 41}, true, {1, 2, 0}},
        PixelDragCase{
            "OnePixelMoreAcrossFromTheMiddle", {1, 1, 0}, {-30, -22}, {35, 34}, true, {2, 1, 0}},
        PixelDragCase{"OnePixelMoreUp", {1, 1, 0}, {-30, -22}, {34, 35}, true, {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// How a drag toward the empty cell ends depends on how far and how fast it went.
struct ReleaseCase {
    const char* name;
    float cells;
    float seconds;  // from the drag's beginning to the release; 0: all in one frame
    bool movedBeforeRelease;
    bool lands;
};

class ReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseTest, ReleaseCompletesOrSpringsBack) {
    const ReleaseCase& c = GetParam();
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    ball::Tile* tile = run.tile(0, 2);
    ASSERT_NE(tile, nullptr);
    const eng::Vec3 cell{0, 2, 0};
    if (c.seconds == 0) {
        run.dragInOneFrame(cell, {c.cells, 0});
    } else {
        run.drag(cell, {c.cells, 0}, c.seconds, 6, false);
        run.wait(0.05f);
        EXPECT_EQ(run.board().currentMove(), c.movedBeforeRelease ? 1 : 0);
        if (!c.movedBeforeRelease) {
            EXPECT_FALSE(PlayRun::atRest(*tile)) << "the tile follows the finger";
        }
        const eng::Vec2 end = run.cellScreen(cell) + eng::Vec2{c.cells * run.cellPixels(), 0};
        run.h->release(end + eng::Vec2{12, 0});
    }
    run.wait(0.1f);
    EXPECT_EQ(run.board().currentMove(), c.lands ? 1 : 0);
    const eng::Vec3 expected = c.lands ? eng::Vec3{1, 2, 0} : cell;
    EXPECT_EQ(tile->position, expected);
    EXPECT_TRUE(PlayRun::atRest(*tile));
    EXPECT_FALSE(tile->dragging);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseTest,
    ::testing::Values(
        // 0.15 of a 333-unit cell in a second is about 50 units a second: too slow to flick.
        ReleaseCase{"SlowWithinAFifthSpringsBack", 0.15f, 1.0f, false, false},
        // The same distance in 50 ms is a flick.
        ReleaseCase{"FastShortFlickCompletesOnRelease", 0.15f, 0.05f, false, true},
        ReleaseCase{"PastAFifthCompletesWithoutLifting", 0.3f, 1.0f, true, true},
        // Pressed, dragged and released in one frame: no time has passed, so no flick.
        ReleaseCase{"ReleaseInThePressFrameIsNoFlick", 0.15f, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileDrag, FurtherMovementAfterACompletedSlideDoesNothing) {
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    ball::Tile* tile = run.tile(1, 1);
    ASSERT_NE(tile, nullptr);
    // Up past a fifth lands in (1, 2); the finger then goes on to the right, toward (2, 1).
    run.drag({1, 1, 0}, {0, 0.3f}, 0.3f, 3, false);
    const eng::Vec2 p = run.cellScreen({1, 1, 0});
    for (int i = 1; i <= 4; ++i) run.h->move(p + eng::Vec2{run.cellPixels() * 0.3f * i, -40});
    run.h->release(p + eng::Vec2{run.cellPixels() * 1.2f, -40});
    run.wait(0.1f);
    EXPECT_EQ(run.board().currentMove(), 1);
    EXPECT_EQ(tile->position, (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(run.tile(2, 1), nullptr);
}

TEST(TileDrag, ADragOnASlidingTileWaitsForTheLanding) {
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    // Short frames, so a second drag can begin while the 0.03 s slide is still in flight.
    run.h->dt = 1.f / 240;
    ball::Tile* tile = run.tile(1, 1);
    ASSERT_NE(tile, nullptr);
    run.drag({1, 1, 0}, {0, 0.3f}, 0.01f, 2);  // up past a fifth: the slide to (1, 2) starts
    ASSERT_TRUE(tile->sliding());
    // Again on the tile, drawn almost in (1, 2) already but not landed.
    run.drag({1, 2, 0}, {0, 0.3f}, 0.01f, 2);
    run.wait(0.2f);
    EXPECT_EQ(run.board().currentMove(), 1);
    EXPECT_EQ(tile->position, (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(run.tile(1, 2), tile);
    EXPECT_EQ(run.board().tiles.size(), 7u);
    EXPECT_TRUE(PlayRun::atRest(*tile));
}

TEST(TileDrag, AFastReleaseTowardABlockedSideSpringsBack) {
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    ball::Tile* tile = run.tile(0, 2);
    ASSERT_NE(tile, nullptr);
    // Toward the empty cell on the right by less than a fifth, then quickly back past the start
    // toward the board's edge: the tile stays drawn where it was, and the fast release must not
    // leave it there.
    run.drag({0, 2, 0}, {0.15f, 0}, 0.02f, 1, false);
    ASSERT_FALSE(PlayRun::atRest(*tile));
    const eng::Vec2 p = run.cellScreen({0, 2, 0});
    run.h->move(p + eng::Vec2{-0.1f * run.cellPixels(), 0});
    run.h->release(p + eng::Vec2{-0.1f * run.cellPixels(), 0});
    run.wait(0.1f);
    EXPECT_EQ(run.board().currentMove(), 0);
    EXPECT_EQ(tile->position, (eng::Vec3{0, 2, 0}));
    EXPECT_TRUE(PlayRun::atRest(*tile));
}

TEST(TileDrag, DragsAreIgnoredOnceSolved) {
    PlayRun run;
    // One slide down solves it; the blank tile top left could still move right.
    run.AddLevel(0, 0, MakeLevel(LM::NoStar, 1, "N . F / F Nlr F / Sr . Gl", {{0, 0}, {2, 0}}));
    run.Start(0, 0);
    run.slide({1, 1, 0}, {0, -1});
    ASSERT_TRUE(run.controller().isComplete);
    ball::Tile* blank = run.tile(0, 2);
    ASSERT_NE(blank, nullptr);
    run.drag({0, 2, 0}, {0.5f, 0}, 0.3f, 6, false);
    EXPECT_FALSE(blank->dragging);
    EXPECT_TRUE(PlayRun::atRest(*blank));
    run.h->release(run.cellScreen({1, 2, 0}));
    run.wait(0.1f);
    EXPECT_EQ(blank->position, (eng::Vec3{0, 2, 0}));
    EXPECT_EQ(run.board().currentMove(), 1);
}

TEST(TileDrag, ADragHidesTheFullHintButNotARevealInProgress) {
    PlayRun run;
    run.AddLevel(0, 0, DragLevel());
    run.Start(0, 0);
    shell::CurrencyController::SetBalance(*run.h->engine, 30);
    ball::Board& b = run.board();
    run.click("HintButton");
    ASSERT_TRUE(b.hintBeginShowing);
    // A drag that begins during the reveal leaves it running.
    run.drag({0, 2, 0}, {0, 0.1f}, 0.05f, 1);
    EXPECT_TRUE(b.hintBeginShowing);
    run.wait(0.5f);
    ASSERT_TRUE(b.hintShowing);
    run.drag({0, 2, 0}, {0, 0.1f}, 0.05f, 1, false);
    EXPECT_FALSE(b.hintShowing);
    for (auto& cell : b.hintRegion->children()) EXPECT_FALSE(cell->activeSelf());
    run.h->release(run.cellScreen({0, 2, 0}));
}

}  // namespace
}  // namespace balltest
