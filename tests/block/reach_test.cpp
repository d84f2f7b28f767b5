// The piece's reach on the game's board is the pure board's reach: for every piece of a table of
// positions, after placing and after a slide, both give the same lowest and highest place.
#include <gtest/gtest.h>

#include "block/format/json_helper.h"
#include "puzzles/block/board.h"
#include "tests/block/board_fixture.h"

namespace blocktest {
namespace {

namespace pb = puzzles::block;

// Rows from the top; 'A' is the key block in row 3.
const char* const kPositions[] = {
    // Alone on the board: the key block reaches both ends of its row.
    "......"
    "......"
    ".AA..."
    "......"
    "......"
    "......",
    // Crowded: blocked on one side, on both, touching the edges, three cells long.
    "...BEE"
    "...B.."
    "AA.B.."
    "......"
    ".....D"
    "CCC..D",
    // At the exit, a tall block at the left edge and a short one in the bottom corner.
    "F....."
    "F....."
    "F...AA"
    "......"
    "......"
    "....GG",
    // Pieces side by side with no room at all.
    "BBCCDD"
    "EEFFGG"
    "AAHHII"
    "JJKKLL"
    "MMNNOO"
    "PPQQRR",
};

std::string LayoutText(const pb::Board& board) {
    std::vector<block::BlockInfor> records;
    for (const pb::Piece& p : board.pieces())
        records.push_back(
            {records.empty(), p.x, p.y, p.horizontal ? p.length : 1, p.horizontal ? 1 : p.length});
    records.push_back({});  // the closing element
    return block::JsonHelper::ToJson(records);
}

TEST_F(BoardTest, EveryPieceReachesWhatThePureBoardSays) {
    std::vector<pb::Board> boards;
    std::vector<std::string> layouts, hints;
    for (const char* text : kPositions) {
        std::string why;
        auto board = pb::Board::FromString(text, &why);
        ASSERT_TRUE(board) << why;
        boards.push_back(*board);
        layouts.push_back(LayoutText(*board));
        hints.push_back(R"({"private_ad":[]})");
    }
    auto pack = Pack("Reach", layouts, hints);
    Build({pack});
    auto compare = [&](const pb::Board& board, size_t level) {
        ASSERT_EQ(pm->blockObjsInGame.size(), board.pieces().size());
        for (int k = 0; k < board.size(); ++k) {
            const auto [lo, hi] = board.Reach(k);
            SCOPED_TRACE("position " + std::to_string(level) + ", piece " + std::to_string(k));
            EXPECT_EQ(Piece(static_cast<size_t>(k)).PointCanMoveInLine(false), lo);
            EXPECT_EQ(Piece(static_cast<size_t>(k)).PointCanMoveInLine(true), hi);
        }
    };
    for (size_t i = 0; i < boards.size(); ++i) {
        Start(0, static_cast<int>(i) + 1);
        compare(boards[i], i);
        // After the first legal slide the grid and the pure board still agree.
        const auto moves = boards[i].Moves();
        if (moves.empty()) continue;
        pb::Board moved = boards[i];
        ASSERT_TRUE(moved.Apply(moves.front()));
        const pb::Piece& p = moved.pieces()[static_cast<size_t>(moves.front().piece)];
        Piece(static_cast<size_t>(moves.front().piece))
            .position({static_cast<float>(p.x), static_cast<float>(p.y), 0});
        pm->UpdateAllGrid();
        compare(moved, i);
    }
}

}  // namespace
}  // namespace blocktest
