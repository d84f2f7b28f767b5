// The solver and the distance map against the plainest search there is, on shipped levels: a
// breadth-first pass over Board::Moves with a standard hash set, sharing none of their tables.
#include <gtest/gtest.h>

#include <unordered_set>

#include "puzzles/block/distance_map.h"
#include "puzzles/block/solver.h"
#include "tests/puzzles/block/shipped_board.h"

namespace {

namespace pb = puzzles::block;

// The fewest whole slides from board to a solved position, or -1.
int PlainOptimum(const pb::Board& board) {
    std::unordered_set<std::string> seen = {board.ToString()};
    std::vector<pb::Board> layer = {board};
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<pb::Board> next;
        for (const pb::Board& b : layer) {
            if (b.Solved()) return depth;
            for (const pb::Step& s : b.Moves()) {
                pb::Board child = b;
                child.Apply(s);
                if (seen.insert(child.ToString()).second) next.push_back(std::move(child));
            }
        }
        layer = std::move(next);
    }
    return -1;
}

TEST(PlainSearch, SolverAndDistanceMapFindItsOptimumOnShippedLevels) {
    const struct {
        const char* pack;
        size_t number;
    } cases[] = {{"Beginner", 1}, {"Intermediate", 60}, {"Advanced", 12}, {"Master", 60}};
    pb::Solver solver;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + " " + std::to_string(c.number));
        const pb::Board start = test::ShippedBoard(c.pack, c.number);
        const int optimum = PlainOptimum(start);
        ASSERT_GT(optimum, 0);
        const pb::Solution s = solver.Solve(start);
        EXPECT_EQ(static_cast<int>(s.steps.size()), optimum);
        pb::Board played = start;
        EXPECT_EQ(pb::Play(played, s.steps), std::nullopt);
        EXPECT_TRUE(played.Solved());
        pb::DistanceMap map(start);
        map.Advance();
        EXPECT_EQ(map.MovesToGo(start), optimum);
    }
}

}  // namespace
