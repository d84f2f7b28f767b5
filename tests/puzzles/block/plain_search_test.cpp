// The solver and the distance map against the plainest search there is, on shipped levels: a
// breadth-first pass over Board::Moves with a standard hash set, sharing none of their tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unordered_set>

#include "block/format/layout_board.h"
#include "block/format/level_texts.h"
#include "block/format/pack_files.h"
#include "puzzles/block/distance_map.h"
#include "puzzles/block/solver.h"

namespace {

namespace pb = puzzles::block;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

pb::Board Shipped(const std::string& pack, size_t number) {
    const std::string dir = std::string(PP_SOURCE_DIR) + "/assets/levels/block/";
    const auto list = block::ReadPackList(ReadFile(dir + "packs.json"), nullptr);
    for (const auto& entry : *list) {
        if (entry.nameGameMode != pack) continue;
        const auto file = block::ReadPackFile(ReadFile(dir + entry.file), nullptr);
        const auto layout = block::ParseLayout(file->levels.at(number - 1).layout, nullptr);
        return *block::LayoutBoard(*layout, nullptr);
    }
    throw std::runtime_error("no pack " + pack);
}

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
        const pb::Board start = Shipped(c.pack, c.number);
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
