// Parsing shipped levels and solving them optimally: the figures the content and the game rely on.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "block/format/layout_board.h"
#include "block/format/pack_files.h"
#include "block/level_block.h"
#include "puzzles/block/solver.h"

namespace {

namespace pb = puzzles::block;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Shipped {
    std::vector<block::PackLevel> all;
    std::vector<block::PackLevel> master;
    std::vector<pb::Board> allBoards;
    std::vector<pb::Board> masterBoards;
};

pb::Board BoardOf(const block::PackLevel& level) {
    block::LevelBlock record;
    record.data = level.layout;
    eng::Log log;
    record.LoadBlock(log);
    return *block::LayoutBoard(record.levelData, nullptr);
}

const Shipped& Levels() {
    static const Shipped shipped = [] {
        const char* env = std::getenv("PP_SOURCE_DIR");
        const std::string dir = std::string(env ? env : PP_SOURCE_DIR) + "/assets/levels/block/";
        Shipped s;
        const auto list = block::ReadPackList(ReadFile(dir + "packs.json"), nullptr);
        if (!list) throw std::runtime_error("cannot read the pack list in " + dir);
        for (const auto& entry : *list) {
            const auto pack = *block::ReadPackFile(ReadFile(dir + entry.file), nullptr);
            for (const auto& level : pack.levels) {
                s.all.push_back(level);
                s.allBoards.push_back(BoardOf(level));
                if (entry.nameGameMode == "Master") {
                    s.master.push_back(level);
                    s.masterBoards.push_back(BoardOf(level));
                }
            }
        }
        return s;
    }();
    return shipped;
}

// One layout text and its hint text through the game's parser, hint check included.
void BM_ParseLevel(benchmark::State& state) {
    const block::PackLevel& level = Levels().master.back();
    eng::Log log;
    for (auto _ : state) {
        block::LevelBlock record;
        record.data = level.layout;
        record.hintData = level.hint;
        record.Load(log);
        benchmark::DoNotOptimize(record.hintContainer.hints.data());
    }
}
BENCHMARK(BM_ParseLevel)->Repetitions(9)->ReportAggregatesOnly(true);

// The last Master level: one of the three longest (49 moves) and the slowest of them to solve.
// (The pack's slowest overall, a 48-move level with a cluster of 37,740 positions, takes
// about 1.7 ms.)
void BM_SolveMaster(benchmark::State& state) {
    const pb::Board& board = Levels().masterBoards.back();
    pb::Solver solver;
    for (auto _ : state) benchmark::DoNotOptimize(solver.Solve(board).steps.size());
}
BENCHMARK(BM_SolveMaster)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SolveAllShipped(benchmark::State& state) {
    pb::Solver solver;
    for (auto _ : state)
        for (const pb::Board& board : Levels().allBoards)
            benchmark::DoNotOptimize(solver.Solve(board).steps.size());
    state.counters["levels"] = static_cast<double>(Levels().allBoards.size());
}
BENCHMARK(BM_SolveAllShipped)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The longest known puzzle without walls, 51 moves.
void BM_SolveReference51(benchmark::State& state) {
    const pb::Board board = *pb::Board::FromString("GBBoLoGHIoLMGHIAAMCCCKoMooJKDDEEJFFo");
    pb::Solver solver;
    for (auto _ : state) benchmark::DoNotOptimize(solver.Solve(board).steps.size());
}
BENCHMARK(BM_SolveReference51)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Positions expanded per second while solving every shipped Master level, on one core.
void BM_SolverThroughput(benchmark::State& state) {
    pb::Solver solver;
    double expanded = 0;
    for (auto _ : state)
        for (const pb::Board& board : Levels().masterBoards)
            expanded += static_cast<double>(solver.Solve(board).expanded);
    state.counters["positions_per_s"] = benchmark::Counter(expanded, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverThroughput)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
