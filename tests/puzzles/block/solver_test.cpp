// The optimal solver and the cluster search, checked against each other and known boards.
#include "puzzles/block/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "puzzles/block/cluster.h"
#include "puzzles/block/key_set.h"
#include "puzzles/block/state_map.h"

namespace puzzles::block {
namespace {

// The longest known puzzle without walls: 51 moves.
constexpr const char* kReference51 = "GBBoLoGHIoLMGHIAAMCCCKoMooJKDDEEJFFo";

Board Example() { return *Board::Make({{true, 2, 0, 3}, {false, 3, 3, 1}, {true, 2, 3, 0}}); }

TEST(Solver, WorkedExampleInThreeEndingAtTheExit) {
    const Solution s = Solve(Example());
    ASSERT_TRUE(s.solvable);
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps.back(), (Step{0, 4}));
    Board b = Example();
    EXPECT_EQ(Play(b, s.steps), std::nullopt);
    EXPECT_TRUE(b.Solved());
}

TEST(Solver, Reference51) {
    const Board start = *Board::FromString(kReference51);
    const Solution s = Solve(start);
    ASSERT_TRUE(s.solvable);
    EXPECT_EQ(s.steps.size(), 51u);
    EXPECT_EQ(s.steps.back().piece, 0);
    Board b = start;
    EXPECT_EQ(Play(b, s.steps), std::nullopt);
    EXPECT_TRUE(b.Solved());
}

TEST(Solver, SolvedAndUnsolvable) {
    const Solution done = Solve(*Board::Make({{true, 2, 4, 3}}));
    EXPECT_TRUE(done.solvable);
    EXPECT_TRUE(done.steps.empty());
    // A horizontal block right of the key block can never leave row 3.
    const Solution never = Solve(*Board::Make({{true, 2, 0, 3}, {true, 2, 3, 3}}));
    EXPECT_FALSE(never.solvable);
    EXPECT_TRUE(never.steps.empty());
}

TEST(Solver, ReusedSolverGivesTheSameAnswers) {
    Solver solver;
    const Board big = *Board::FromString(kReference51);
    EXPECT_EQ(solver.Solve(big).steps.size(), 51u);
    EXPECT_EQ(solver.Solve(Example()).steps.size(), 3u);
    EXPECT_EQ(solver.Solve(big).steps.size(), 51u);
}

TEST(Solver, ReusedAfterALargeSearchAnswersAsAFreshOne) {
    // A loose layout whose search passes 80,000 positions, then small and large ones again.
    const Board loose = *Board::FromString("oIIBGJooEBGJAAEooJKCCooFKoDDoFoHHooo");
    const Board big = *Board::FromString(kReference51);
    Solver reused;
    for (const Board& b : {loose, Example(), big, loose, Example()}) {
        const Solution warm = reused.Solve(b);
        const Solution fresh = Solver().Solve(b);
        EXPECT_EQ(warm.steps, fresh.steps);
        EXPECT_EQ(warm.expanded, fresh.expanded);
    }
}

// The visited set keeps a large table between searches but uses only what each one needs.
TEST(Solver, ListingItsLookupsChangesNoAnswer) {
    // The listed keys start with the board's own, and their distinct keys in order begin with
    // the positions expanded: what the benchmarks' floors are built from.
    const Board loose = *Board::FromString("oIIBGJooEBGJAAEooJKCCooFKoDDoFoHHooo");
    for (const Board& b : {Example(), *Board::FromString(kReference51), loose}) {
        Solver solver;
        std::vector<Key> probes = {1, 2, 3};
        const Solution listed = solver.Solve(b, probes);
        const Solution plain = solver.Solve(b);
        EXPECT_EQ(listed.steps, plain.steps);
        EXPECT_EQ(listed.expanded, plain.expanded);
        ASSERT_FALSE(probes.empty());
        EXPECT_EQ(probes.front(), Geometry(b).Encode(b));
        KeySet distinct(probes.size());
        size_t count = 0;
        for (const Key k : probes) count += distinct.Insert(k);
        EXPECT_GE(count, plain.expanded);
    }
}

TEST(KeySet, SmallSearchAfterALargeOneSeesOnlyItsOwnKeys) {
    KeySet set;
    set.Reset(1024);
    for (Key k = 1; k <= 100000; ++k) EXPECT_TRUE(set.Insert(k * 7919));
    const size_t grown = set.capacity();
    EXPECT_GE(grown, 100000u);
    for (int round = 0; round < 3; ++round) {
        set.Reset(1024);
        EXPECT_LT(set.capacity(), grown);
        // Enough keys to grow again, within the kept table.
        for (Key k = 1; k <= 5000; ++k) EXPECT_TRUE(set.Insert(k * 104729 + round));
        for (Key k = 1; k <= 5000; ++k) EXPECT_FALSE(set.Insert(k * 104729 + round));
        EXPECT_EQ(set.size(), 5000u);
        EXPECT_FALSE(set.Contains(7919));  // from the large search
        EXPECT_TRUE(set.Contains(104729 + round));
    }
}

// The cluster search's index is emptied by a new search number, not by clearing its slots: after
// a large search, and once the numbers have wrapped round, a search sees only its own keys.
TEST(StateMap, EachSearchSeesOnlyItsOwnKeysAcrossManyResets) {
    StateMap map;
    std::vector<Key> keys;
    auto fill = [&](size_t expected, Key step, Key count) {
        map.Reset(expected);
        keys.clear();
        for (Key k = 1; k <= count; ++k) {
            const auto [at, added] = map.Insert(k * step, keys);
            EXPECT_TRUE(added);
            EXPECT_EQ(at, keys.size());
            keys.push_back(k * step);
        }
    };
    fill(1024, 7919, 100000);  // grows well past what it was sized for
    EXPECT_EQ(map.Find(7919 * 500, keys), 499u);
    const size_t bytes = map.bytes();
    for (int round = 0; round < 600; ++round) {
        const Key step = 104729 + static_cast<Key>(round);
        fill(1024, step, 3000);  // grows again within the kept table
        EXPECT_EQ(map.bytes(), bytes);
        ASSERT_EQ(map.size(), 3000u);
        for (Key k = 1; k <= 3000; k += 97) {
            const auto [at, added] = map.Insert(k * step, keys);
            EXPECT_FALSE(added);
            EXPECT_EQ(at, k - 1);
        }
        EXPECT_EQ(map.Find(7919 * 500, keys), StateMap::kMissing);  // from the large search
        EXPECT_EQ(map.Find(step * 3001, keys), StateMap::kMissing);
    }
}

// A new buffer made for many keys is used (and cleared) only as far as the keys need: the map
// grows within it, and a later search sees none of the earlier keys.
TEST(StateMap, ANewBufferIsGrownIntoAsTheKeysNeed) {
    StateMap map(100000);
    const size_t bytes = map.bytes();
    EXPECT_GE(bytes, 200000 * sizeof(uint64_t));
    std::vector<Key> keys;
    for (Key k = 1; k <= 100000; ++k) {
        ASSERT_TRUE(map.Insert(k * 31, keys).second);
        keys.push_back(k * 31);
    }
    EXPECT_EQ(map.bytes(), bytes);
    for (Key k = 1; k <= 100000; k += 101) EXPECT_EQ(map.Find(k * 31, keys), k - 1);
    map.Reset(100000);
    keys.clear();
    EXPECT_EQ(map.Find(31, keys), StateMap::kMissing);
    EXPECT_TRUE(map.Insert(31, keys).second);
}

TEST(Cluster, AReusedSearchExploresAsAFreshOneAfterManySearches) {
    const Board big = *Board::FromString(kReference51);
    ClusterSearch reused;
    Cluster c;
    for (int round = 0; round < 300; ++round) reused.Explore(round % 2 ? Example() : big, 0, c);
    for (const Board& b : {big, Example()}) {
        reused.Explore(b, 0, c);
        const Cluster fresh = ClusterSearch().Explore(b);
        EXPECT_EQ(c.states, fresh.states);
        EXPECT_EQ(c.distance, fresh.distance);
        EXPECT_EQ(c.edges, fresh.edges);
        EXPECT_EQ(c.depth, fresh.depth);
        for (size_t i = 0; i < c.size(); i += 37) EXPECT_EQ(reused.Find(c.states[i], c), i);
    }
}

TEST(Cluster, DistancesAgreeWithTheSolverEverywhere) {
    // A small cluster, checked position by position.
    const Board start = *Board::Make(
        {{true, 2, 0, 3}, {false, 3, 2, 1}, {false, 2, 4, 2}, {true, 3, 0, 0}, {true, 2, 3, 5}});
    ClusterSearch search;
    const Cluster c = search.Explore(start);
    ASSERT_GT(c.size(), 20u);
    Solver solver;
    for (size_t i = 0; i < c.size(); ++i) {
        const Board b = c.BoardAt(i);
        const Solution s = solver.Solve(b);
        ASSERT_EQ(s.steps.size(), static_cast<size_t>(c.distance[i])) << b.ToString();
        const auto path = c.PathFrom(i);
        ASSERT_EQ(path.size(), s.steps.size());
        Board played = b;
        ASSERT_EQ(Play(played, path), std::nullopt);
        EXPECT_TRUE(played.Solved());
    }
}

// The solver leaves out slides it has already made the other way round; on a crowded board that
// matters most, so its answers are checked there against the cluster's distances.
TEST(Cluster, SolverIsOptimalAcrossTheReferenceCluster) {
    ClusterSearch search;
    const Cluster c = search.Explore(*Board::FromString(kReference51));
    Solver solver;
    for (size_t i = 0; i < c.size(); i += 37) {
        const Board b = c.BoardAt(i);
        const Solution s = solver.Solve(b);
        ASSERT_TRUE(s.solvable);
        ASSERT_EQ(s.steps.size(), static_cast<size_t>(c.distance[i])) << b.ToString();
        Board played = b;
        ASSERT_EQ(Play(played, s.steps), std::nullopt) << b.ToString();
        EXPECT_TRUE(played.Solved());
    }
}

TEST(Cluster, Reference51IsItsOwnFarthestPosition) {
    ClusterSearch search;
    const Cluster c = search.Explore(*Board::FromString(kReference51));
    EXPECT_EQ(c.size(), 4780u);
    EXPECT_EQ(c.depth, 51);
    EXPECT_EQ(c.distance[0], 51);
    EXPECT_EQ(c.distance[c.Farthest()], 51);
    EXPECT_EQ(c.PathFrom(c.Farthest()).size(), 51u);
}

TEST(Cluster, IdIsTheSameFromEveryPositionAndPieceOrder) {
    const Board start = *Board::FromString(kReference51);
    ClusterSearch search;
    const Cluster c = search.Explore(start);
    const CanonicalCode id = c.Id();
    EXPECT_EQ(search.Explore(c.BoardAt(c.size() / 2)).Id(), id);
    std::vector<Piece> reversed = start.pieces();
    std::reverse(reversed.begin() + 1, reversed.end());
    EXPECT_EQ(search.Explore(*Board::Make(reversed)).Id(), id);
    EXPECT_NE(search.Explore(Example()).Id(), id);
}

// The generator goes on from a cluster found by Positions as if Explore had found it.
TEST(Cluster, PositionsComeInExploresOrder) {
    ClusterSearch search;
    const Board start = *Board::FromString(kReference51);
    const Cluster full = search.Explore(start);
    Cluster only;
    search.Positions(start, 0, only);
    EXPECT_EQ(only.states, full.states);
    EXPECT_TRUE(only.distance.empty());
    EXPECT_EQ(only.depth, -1);
    search.Positions(start, 100, only);
    EXPECT_TRUE(only.truncated);
    EXPECT_TRUE(std::equal(only.states.begin(), only.states.end(), full.states.begin()));
}

TEST(Cluster, UnsolvableHasNoDepth) {
    ClusterSearch search;
    const Cluster c = search.Explore(*Board::Make({{true, 2, 0, 3}, {true, 2, 3, 3}}));
    EXPECT_EQ(c.depth, -1);
    EXPECT_EQ(c.distance[0], -1);
    EXPECT_TRUE(c.PathFrom(0).empty());
}

}  // namespace
}  // namespace puzzles::block
