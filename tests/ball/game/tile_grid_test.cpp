// The tile grid both ball boards keep: placing a level (three stars at most), slides into empty
// cells, the trace over the table, and the position kept in step with the tiles.
#include "ball/tile_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ball/cell_step.h"
#include "ball/format/puzzle_view.h"
#include "tests/ball/game/play_run.h"
#include "tests/support/harness.h"

namespace balltest {
namespace {

using LM = ball::Level::LevelMode;
using Side = ball::Tile::Path;

eng::Vec3 At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0}; }

// A scene to hold tile objects, and a grid whose tiles point at the level's own records, as
// the play board's do.
class TileGridTest : public ::testing::Test {
protected:
    TileGridTest() {
        h.load("Grid", [](eng::Scene&) {});
    }

    void Place(ball::Level& level) {
        stars.clear();
        grid.Place(
            level,
            [this](eng::Vec3 cell, ball::TileP& record) {
                ball::Tile& t = h.scene().create("Tile").add<ball::Tile>();
                t.p = &record;
                t.position = cell;
                return &t;
            },
            [this](ball::Tile& t) { stars.push_back(t.position); });
    }

    test::Harness h;
    ball::TileGrid grid;
    std::vector<eng::Vec3> stars;  // where a star was made, in order
};

TEST_F(TileGridTest, PlacesEveryTileButTheEmptyCellsAndFindsTheEnds) {
    ball::Level level = MakeLevel(LM::NoStar, 0, "Nud Nlr . / Nur F . / Sr Nlr Gl", {});
    Place(level);
    EXPECT_EQ(grid.size, 3);
    EXPECT_EQ(grid.tiles.size(), 7u);
    EXPECT_EQ(grid.startTile.get(), grid.At(At(0, 0)));
    EXPECT_EQ(grid.goalTile.get(), grid.At(At(2, 0)));
    EXPECT_EQ(grid.At(At(2, 1)), nullptr);
    EXPECT_EQ(grid.model(), ball::PositionOf(level));
    EXPECT_EQ(grid.Maps(), level.maps);
}

TEST_F(TileGridTest, KeepsTheFirstThreeStarsInMapOrderAndClearsTheRest) {
    struct Case {
        const char* name;
        const char* rows;  // '*' marks a star
        std::vector<eng::Vec3> kept;
    };
    const Case cases[] = {
        {"none", "Nud Nlr . / Nur F . / Sr Nlr Gl", {}},
        {"three", "Nud Nlr* . / Nur* F . / Sr Nlr Gl*", {At(2, 0), At(0, 1), At(1, 2)}},
        // Bottom row first, left to right: the one at the top is the fourth.
        {"four", "Nud Nlr* . / Nur* F . / Sr Nlr* Gl*", {At(1, 0), At(2, 0), At(0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ball::Level level = MakeLevel(LM::Star, 0, c.rows, {});
        Place(level);
        EXPECT_EQ(stars, c.kept);
        EXPECT_EQ(grid.numStarLoaded, static_cast<int>(c.kept.size()));
        int flags = 0;
        for (const ball::TileP& p : level.maps) flags += p.hasStar ? 1 : 0;
        EXPECT_EQ(flags, static_cast<int>(c.kept.size())) << "the record keeps only those";
    }
}

TEST_F(TileGridTest, SlidesIntoEmptyCellsAndTracesTheTableAsItIs) {
    // A slide the grid refuses (onto a tile or off the board) is not made.
    struct Slide {
        int x, y;
        Side side;
        bool allowed = true;
    };
    struct Case {
        const char* name;
        const char* rows;
        std::vector<Slide> slides;
        bool complete;
        std::vector<eng::Vec3> traced;
    };
    const Case cases[] = {
        {"complete as placed",
         ". . . / . . . / Sr Nlr Gl",
         {},
         true,
         {At(0, 0), At(1, 0), At(2, 0)}},
        // The straight waits above the gap; the trace stops at the empty cell.
        {"a gap", ". . . / . Nlr . / Sr . Gl", {}, false, {At(0, 0)}},
        {"the gap filled",
         ". . . / F Nlr . / Sr . Gl",
         {{1, 1, Side::Left, false},
          {1, 1, Side::Up},
          {1, 2, Side::Up, false},
          {1, 2, Side::Down},
          {1, 1, Side::Down}},
         true,
         {At(0, 0), At(1, 0), At(2, 0)}},
        // A piece that does not face back is visited and ends the trace.
        {"a turn away",
         ". . . / . Nud . / Sr . Gl",
         {{1, 1, Side::Down}},
         false,
         {At(0, 0), At(1, 0)}},
        {"there and back",
         ". . . / . Nlr . / Sr . Gl",
         {{1, 1, Side::Down}, {1, 0, Side::Up}},
         false,
         {At(0, 0)}},
        // The kind is the tile's own business: the grid lets the goal step too.
        {"the goal stepped away",
         ". . . / . . . / Sr Nlr Gl",
         {{2, 0, Side::Up}},
         false,
         {At(0, 0), At(1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ball::Level level = MakeLevel(LM::NoStar, 0, c.rows, {});
        Place(level);
        for (const Slide& s : c.slides) {
            ball::Tile* t = grid.At(At(s.x, s.y));
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(grid.CanSlide(*t, s.side), s.allowed) << s.x << "," << s.y;
            if (!s.allowed) continue;
            const eng::Vec3 to = At(s.x, s.y) + ball::StepVector(s.side);
            grid.Slide(*t, to);
            EXPECT_EQ(t->position, to);
            EXPECT_EQ(grid.At(to), t);
            EXPECT_EQ(grid.At(At(s.x, s.y)), nullptr);
        }
        const ball::TileGrid::Traced trace = grid.Trace();
        EXPECT_EQ(trace.complete, c.complete);
        EXPECT_EQ(trace.cells, c.traced);
        ASSERT_EQ(trace.tiles.size(), c.traced.size());
        for (size_t k = 0; k < trace.tiles.size(); ++k)
            EXPECT_EQ(trace.tiles[k].get(), grid.At(c.traced[k]));
        // The position follows the table.
        level.maps = grid.Maps();
        EXPECT_EQ(grid.model(), ball::PositionOf(level));
    }
}

TEST_F(TileGridTest, PutAndRemoveKeepThePositionInStep) {
    ball::Level level = MakeLevel(LM::NoStar, 0, ". . . / . . . / Sr . Gl", {});
    Place(level);
    EXPECT_FALSE(grid.Trace().complete);
    // A new tile in the gap closes the track; a new record for it opens it again.
    ball::TileP straight{ball::Tile::Type::Normal, {Side::Left, Side::Right}, false};
    ball::Tile& added = h.scene().create("Added").add<ball::Tile>();
    added.p = &straight;
    added.position = At(1, 0);
    grid.Put(added);
    EXPECT_TRUE(grid.Trace().complete);
    ball::TileP upright{ball::Tile::Type::Normal, {Side::Up, Side::Down}, false};
    added.p = &upright;
    grid.Put(added);
    EXPECT_FALSE(grid.Trace().complete);
    // Taking the start tile off forgets it, and nothing is traced.
    ball::Tile* start = grid.startTile.get();
    ASSERT_NE(start, nullptr);
    grid.Remove(*start);
    EXPECT_FALSE(grid.startTile);
    EXPECT_EQ(grid.At(At(0, 0)), nullptr);
    EXPECT_TRUE(grid.Trace().cells.empty());
    EXPECT_EQ(grid.model().start(), -1);
}

}  // namespace
}  // namespace balltest
