// Positions of the sliding-block puzzle: checking, reach, whole-slide moves and the text form.
#include "puzzles/block/board.h"

#include <gtest/gtest.h>

#include <limits>

namespace puzzles::block {
namespace {

// Key block at (0,3); a vertical three-cell block at (3,1) closing row 3; a horizontal block at
// (3,0) under it.
Board Example() { return *Board::Make({{true, 2, 0, 3}, {false, 3, 3, 1}, {true, 2, 3, 0}}); }

TEST(Board, ReachAlongEachAxis) {
    const Board b = Example();
    EXPECT_EQ(b.Reach(0), std::make_pair(0, 1));  // column 3 is held by block 1
    EXPECT_EQ(b.Reach(1), std::make_pair(1, 3));  // row 0 is held by block 2
    EXPECT_EQ(b.Reach(2), std::make_pair(0, 4));
    const Board edge = *Board::Make({{true, 2, 0, 3}, {true, 2, 4, 0}});
    EXPECT_EQ(edge.Reach(1), std::make_pair(0, 4));  // at the right edge it cannot move right
}

TEST(Board, MovesAreWholeSlides) {
    const auto moves = Example().Moves();
    // Key: +1; block 1: +1, +2; block 2: -1, -2, -3, +1.
    EXPECT_EQ(moves.size(), 7u);
    EXPECT_EQ(moves.front(), (Step{0, 1}));
}

TEST(Board, ApplyRefusesBlockedAndEmptyMoves) {
    Board b = Example();
    std::string why;
    EXPECT_FALSE(b.Apply({1, -1}, &why));
    EXPECT_EQ(why, "block 1 cannot move by -1");
    EXPECT_FALSE(b.Apply({2, 2}, &why));
    EXPECT_FALSE(b.Apply({0, 0}, &why));
    EXPECT_FALSE(b.Apply({3, 1}, &why));
    // Steps longer than any board, as level data may hold them, are refused before any sum.
    for (int delta : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 7, -7}) {
        EXPECT_FALSE(b.Apply({1, delta}, &why)) << delta;
        EXPECT_EQ(why, "block 1 cannot move by " + std::to_string(delta));
    }
    EXPECT_EQ(b, Example());
    EXPECT_TRUE(b.Apply({2, 1}));
    EXPECT_TRUE(b.Apply({1, -1}));
    EXPECT_FALSE(b.Solved());
    EXPECT_TRUE(b.Apply({0, 4}));
    EXPECT_TRUE(b.Solved());
}

struct Bad {
    const char* name;
    std::vector<Piece> pieces;
    const char* reason;
};

class BoardRejects : public testing::TestWithParam<Bad> {};

TEST_P(BoardRejects, WithReason) {
    std::string why;
    EXPECT_FALSE(Board::Make(GetParam().pieces, &why));
    EXPECT_EQ(why, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, BoardRejects,
    testing::Values(
        Bad{"NoKey", {}, "no key block"},
        Bad{"KeyVertical",
            {{false, 2, 0, 3}},
            "the key block must be horizontal and two cells long"},
        Bad{"KeyRow", {{true, 2, 0, 2}}, "the key block must stand in row 3"},
        Bad{"Outside", {{true, 2, 0, 3}, {false, 3, 0, 4}}, "block 1 lies outside the board"},
        Bad{"Negative", {{true, 2, 0, 3}, {true, 2, -1, 0}}, "block 1 lies outside the board"},
        Bad{"Length", {{true, 2, 0, 3}, {true, 4, 0, 0}}, "block 1 is 4 cells long, not 2 or 3"},
        Bad{"Overlap",
            {{true, 2, 0, 3}, {true, 3, 0, 0}, {false, 2, 2, 0}},
            "block 2 overlaps block 1"}),
    [](const testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

TEST(Board, TextFormRoundTrip) {
    const std::string text = "GBBoLoGHIoLMGHIAAMCCCKoMooJKDDEEJFFo";
    const auto b = Board::FromString(text);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 13);
    EXPECT_EQ(b->pieces()[0], (Piece{true, 2, 3, 3}));  // 'A', third row from the top
    const auto again = Board::FromString(b->ToString());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *b);
    std::string why;
    EXPECT_FALSE(Board::FromString("AA", &why));
    EXPECT_FALSE(Board::FromString(std::string(36, 'o'), &why));
    EXPECT_EQ(why, "no key block 'A'");
    EXPECT_FALSE(Board::FromString("BoBoooooooooooAAooooooooooooooooooox", &why));
}

TEST(Board, PlayStopsAtTheFirstIllegalStep) {
    Board b = Example();
    EXPECT_EQ(Play(b, {{2, 1}, {0, 4}, {1, -1}}), std::optional<size_t>(1));
    Board c = Example();
    EXPECT_EQ(Play(c, {{2, 1}, {1, -1}, {0, 4}}), std::nullopt);
    EXPECT_TRUE(c.Solved());
}

}  // namespace
}  // namespace puzzles::block
