// The memo of explored clusters: it knows a cluster again from any of its positions, whatever the
// order its pieces are listed in, and nothing else.
#include "puzzles/block/cluster_memo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace puzzles::block {
namespace {

// 51 moves; columns 2 and row 0 each hold two pieces of one kind, which the memo must tell apart.
constexpr const char* kReference51 = "GBBoLoGHIoLMGHIAAMCCCKoMooJKDDEEJFFo";

Board Reversed(const Board& b) {
    std::vector<Piece> pieces = b.pieces();
    std::reverse(pieces.begin() + 1, pieces.end());
    return *Board::Make(std::move(pieces));
}

TEST(ClusterMemo, KnowsEveryPositionOfARememberedClusterInAnyPieceOrder) {
    ClusterSearch search;
    const Cluster c = search.Explore(*Board::FromString(kReference51));
    ClusterMemo memo;
    memo.Add(c);
    for (size_t i = 0; i < c.size(); i += 7) {
        for (const Board& b : {c.BoardAt(i), Reversed(c.BoardAt(i))}) {
            const auto known = memo.Find(b);
            ASSERT_TRUE(known) << b.ToString();
            EXPECT_EQ(known->depth, 51);
            EXPECT_EQ(known->size, c.size());
        }
    }
}

TEST(ClusterMemo, OtherClustersAreUnknownEvenWithTheSamePiecesOnTheSameLines) {
    // The key block left of a horizontal block in the exit row can never get past it.
    const Board left = *Board::Make({{true, 2, 0, 3}, {true, 2, 3, 3}});
    const Board right = *Board::Make({{true, 2, 2, 3}, {true, 2, 0, 3}});
    ClusterSearch search;
    ClusterMemo memo;
    memo.Add(search.Explore(left));
    EXPECT_TRUE(memo.Find(left));
    EXPECT_FALSE(memo.Find(right));
    EXPECT_FALSE(memo.Find(*Board::FromString(kReference51)));
    // Unsolvable clusters are remembered as such.
    EXPECT_EQ(memo.Find(left)->depth, -1);
    // A cut search holds only part of its cluster: it is not kept.
    memo.Add(search.Explore(*Board::FromString(kReference51), 100));
    EXPECT_FALSE(memo.Find(*Board::FromString(kReference51)));
}

TEST(ClusterMemo, ForgetsTheLeastRecentlyMetFirst) {
    ClusterSearch search;
    const Cluster a = search.Explore(*Board::FromString(kReference51));
    const Cluster b = search.Explore(*Board::Make({{true, 2, 0, 3}, {false, 3, 3, 1}}));
    const Cluster c = search.Explore(*Board::Make({{true, 2, 0, 3}, {true, 2, 3, 3}}));
    ASSERT_LE(c.size(), b.size());
    ClusterMemo memo(a.size() + b.size());
    memo.Add(a);
    memo.Add(b);
    ASSERT_TRUE(memo.Find(a.BoardAt(0)));  // a is now the most recently met
    memo.Add(c);
    EXPECT_TRUE(memo.Find(a.BoardAt(0)));
    EXPECT_FALSE(memo.Find(b.BoardAt(0)));
    EXPECT_TRUE(memo.Find(c.BoardAt(0)));
}

}  // namespace
}  // namespace puzzles::block
