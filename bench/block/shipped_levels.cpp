// Reads every shipped pack once through the game's own parsers.
#include "bench/block/shipped_levels.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bench/support/paired.h"
#include "block/format/layout_board.h"
#include "block/level_block.h"
#include "puzzles/block/cluster.h"
#include "puzzles/block/solver.h"

namespace bench::block {
namespace {

namespace pb = puzzles::block;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the layout is loaded here; the hint text stays out of the record. The layout must convert
// to a board, as the result is dereferenced directly. The leading :: is needed because plain block
// would mean bench::block in this namespace.
pb::Board BoardOf(const ::block::PackLevel& level) {
    ::block::LevelBlock record;
    record.data = level.layout;
    eng::Log log;
    record.LoadBlock(log);
    return *::block::LayoutBoard(record.levelData, nullptr);
}

// Every level's cluster size, in the order of allBoards.
const std::vector<size_t>& ClusterSizes() {
    static const std::vector<size_t> sizes = [] {
        pb::ClusterSearch search;
        pb::Cluster c;
        std::vector<size_t> out;
        for (const pb::Board& board : Levels().allBoards) {
            search.Positions(board, 0, c);
            out.push_back(c.size());
        }
        return out;
    }();
    return sizes;
}

}  // namespace

// Loaded on the first call and kept until the program ends, so references into it stay valid. If a
// read throws, the static stays unset and the next call tries again.
const Shipped& Levels() {
    static const Shipped shipped = [] {
        // An environment variable of this name overrides the path compiled in under the same name.
        const char* env = std::getenv("PP_SOURCE_DIR");
        const std::string dir = std::string(env ? env : PP_SOURCE_DIR) + "/assets/levels/block/";
        Shipped s;
        const auto list = ::block::ReadPackList(ReadFile(dir + "packs.json"), nullptr);
        if (!list) throw std::runtime_error("cannot read the pack list in " + dir);
        for (const auto& entry : *list) {
            const auto pack = *::block::ReadPackFile(ReadFile(dir + entry.file), nullptr);
            for (const auto& level : pack.levels) {
                // all, allBoards, allNames and packOf grow together, so one index k means the same
                // level in each of them.
                s.all.push_back(level);
                s.allBoards.push_back(BoardOf(level));
                // The number is the level's place in its pack, counted from 1: the element at
                // index 2 of Master becomes "Master 3". The loop must bind by reference, since a
                // copy's address would make the subtraction meaningless.
                s.allNames.push_back(entry.nameGameMode + " " +
                                     std::to_string(&level - pack.levels.data() + 1));
                // The pack's name is pushed only after its levels, so the current size is this
                // pack's own index, 0 for the first.
                s.packOf.push_back(s.packs.size());
                if (entry.nameGameMode == "Master") {
                    s.master.push_back(level);
                    s.masterBoards.push_back(BoardOf(level));
                }
            }
            s.packs.push_back(entry.nameGameMode);
        }
        return s;
    }();
    return shipped;
}

size_t LargestCluster() {
    const auto& sizes = ClusterSizes();
    // On a tie max_element gives the earliest level.
    return static_cast<size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
}

const std::vector<size_t>& LargestClusterOfEachPack() {
    static const std::vector<size_t> largest = [] {
        const Shipped& s = Levels();
        std::vector<size_t> best(s.packs.size(), 0);
        std::vector<size_t> most(s.packs.size(), 0);
        for (size_t k = 0; k < s.allBoards.size(); ++k) {
            // Skipping equal sizes keeps the first of a tie: for 500, 900, 900 the second level
            // wins. The stored k indexes allBoards, not the pack.
            if (ClusterSizes()[k] <= most[s.packOf[k]]) continue;
            most[s.packOf[k]] = ClusterSizes()[k];
            best[s.packOf[k]] = k;
        }
        return best;
    }();
    return largest;
}

// Timed once per process, so callers get one steady answer within a run, though another run may
// pick a different level.
size_t SlowestToSolve() {
    static const size_t which = [] {
        pb::Solver solver;
        const auto& boards = Levels().allBoards;
        double slowest = 0;
        size_t at = 0;
        for (size_t k = 0; k < boards.size(); ++k) {
            // The fastest of five solves stands for the level, which filters out interruptions:
            // 2.0, 1.7 and 1.9 ms count as 1.7.
            double best = 1e9;
            for (int i = 0; i < 5; ++i)
                best = std::min(best, MillisecondsOf([&] {
                                    benchmark::DoNotOptimize(solver.Solve(boards[k]).steps.size());
                                }));
            if (best > slowest) {
                slowest = best;
                at = k;
            }
        }
        return at;
    }();
    return which;
}

}  // namespace bench::block
