// The generator: its levels are what it promises, and a seed always gives the same ones.
#include "puzzles/block/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "puzzles/block/cluster.h"
#include "puzzles/block/solver.h"

namespace puzzles::block {
namespace {

GeneratorOptions Small(int threads) {
    GeneratorOptions o;
    o.count = 6;
    o.minMoves = 4;
    o.maxMoves = 6;
    o.seed = 7;
    o.walks = 64;
    o.steps = 12;
    o.threads = threads;
    o.mostStates = 1500;  // small clusters keep the test quick
    return o;
}

TEST(Generator, LevelsAreFarthestOptimalDistinctAndOrdered) {
    size_t reports = 0;
    const auto levels = GeneratePack(Small(2), [&](const GeneratorProgress&) { ++reports; });
    ASSERT_EQ(levels.size(), 6u);
    EXPECT_GT(reports, 0u);
    ClusterSearch search;
    std::set<CanonicalCode> clusters;
    int previous = 0;
    for (const GeneratedLevel& level : levels) {
        EXPECT_GE(level.moves(), 4);
        EXPECT_LE(level.moves(), 6);
        EXPECT_GE(level.moves(), previous);
        previous = level.moves();
        Board played = level.board;
        EXPECT_EQ(Play(played, level.solution), std::nullopt);
        EXPECT_TRUE(played.Solved());
        EXPECT_EQ(level.solution.back().piece, 0);
        EXPECT_EQ(Solve(level.board).steps.size(), level.solution.size());
        const Cluster c = search.Explore(level.board);
        EXPECT_EQ(c.depth, level.moves());  // nothing in its cluster is farther from the exit
        EXPECT_EQ(c.Id(), level.cluster);
        EXPECT_TRUE(clusters.insert(level.cluster).second);
    }
    // Two levels of every length: the round of lengths is even.
    for (int m = 4; m <= 6; ++m)
        EXPECT_EQ(std::count_if(levels.begin(), levels.end(),
                                [&](const GeneratedLevel& l) { return l.moves() == m; }),
                  2);
}

TEST(Generator, SameSeedSameLevelsWhateverTheThreads) {
    const auto one = GeneratePack(Small(1));
    const auto four = GeneratePack(Small(4));
    ASSERT_EQ(one.size(), four.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].board, four[i].board);
        EXPECT_EQ(one[i].solution, four[i].solution);
    }
    GeneratorOptions other = Small(1);
    other.seed = 8;
    const auto different = GeneratePack(other);
    ASSERT_FALSE(different.empty());
    EXPECT_FALSE(different[0].board == one[0].board && different.back().board == one.back().board);
}

}  // namespace
}  // namespace puzzles::block
