// Speed of the ball puzzle model: the trace of a full 6 by 6 track and the optimal solver on
// the shipped levels.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ball/format/level_reader.h"
#include "ball/format/puzzle_view.h"
#include "puzzles/ball/solver.h"
#include "puzzles/ball/text.h"

namespace {

namespace fs = std::filesystem;
namespace pb = puzzles::ball;

// Turns level files into solver positions and times the track trace and the solver on them. The
// files are read once, on first use, into a static list that the solver benchmarks share, so
// reading stays outside their timed loops. The trace benchmark needs no files, as its board is
// written out in the code. A name that yields no level gives nullopt and is left out of the list.
std::optional<pb::Position> LoadLevel(const std::string& name) {
    std::ifstream in(fs::path(PP_SOURCE_DIR) / "assets/levels/ball" / (name + ".json"),
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const ball::LevelRead read = ball::ReadLevel(text.str());
    if (!read.level) return std::nullopt;
    return ball::PositionOf(*read.level);
}

// The two vectors run in parallel: positions[i] was read from the level called names[i], so they
// must grow together.
struct ShippedLevels {
    std::vector<pb::Position> positions;
    std::vector<std::string> names;
};

const ShippedLevels& Levels() {
    static const ShippedLevels levels = [] {
        ShippedLevels out;
        for (int w = 0; w < 5; ++w) {
            for (int l = 0; l < 120; ++l) {
                const std::string name =
                    "World_" + std::to_string(w) + "/Level_" + std::to_string(l);
                // Missing levels leave no gap, so an index is not world * 120 + level. If only
                // World_0/Level_5 were absent, index 5 would hold World_0/Level_6; take the name
                // from names instead.
                if (auto p = LoadLevel(name)) {
                    out.positions.push_back(*p);
                    out.names.push_back(name);
                }
            }
        }
        return out;
    }();
    return levels;
}

const std::vector<pb::Position>& Shipped() { return Levels().positions; }

// The index of the shipped level whose proof expands the most positions (found once, on 8
// threads), or -1 when none ships.
int Hardest() {
    static const int hardest = [] {
        const auto& levels = Shipped();
        // Sized before the threads start, so each one writes to its own elements and the vector
        // never reallocates under them; no lock is needed.
        std::vector<size_t> expanded(levels.size());
        std::atomic<size_t> next{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < 8; ++t) {
            pool.emplace_back([&] {
                // One solver per thread, so no search state is shared between them.
                pb::Solver solver;
                // The atomic increment hands each index to exactly one thread, and a thread that
                // finishes an easy level simply takes the next, which balances uneven work.
                for (size_t i = next++; i < levels.size(); i = next++) {
                    expanded[i] = solver.Solve(levels[i]).expanded;
                }
            });
        }
        // The counts may be read only after every thread has joined.
        for (auto& t : pool) t.join();
        int most = -1;
        size_t best = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            // The strict comparison keeps the first of equals: counts 3, 9, 9 give index 1. A
            // level with a count of 0 is never chosen.
            if (expanded[i] > best) best = expanded[i], most = static_cast<int>(i);
        }
        return most;
    }();
    return hardest;
}

// A track through every row of the board, snaking up from the start in the bottom-left
// corner to the goal in the top-left one: 36 cells, 34 pieces, 10 of them corners.
pb::Position SnakeTrack() {
    // Rows are written from the top down, so the goal opens the text and the start stands in its
    // last row.
    return *pb::ParsePosition(
        "Gr Nlr Nlr Nlr Nlr Ndl / Ndr Nlr Nlr Nlr Nlr Nul / Nur Nlr Nlr Nlr Nlr Ndl / "
        "Ndr Nlr Nlr Nlr Nlr Nul / Nur Nlr Nlr Nlr Nlr Ndl / Sr Nlr Nlr Nlr Nlr Nul");
}

void BM_BallTrace(benchmark::State& state) {
    const pb::Position p = SnakeTrack();
    const pb::Trace check = p.TraceTrack();
    // Checked once before timing: a broken track would end the trace early and make it look fast.
    if (!check.complete || check.cells.size() != 36) {
        state.SkipWithError("the snake track is not complete");
        return;
    }
    for (auto _ : state) {
        pb::Trace t = p.TraceTrack();
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_BallTrace)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BallSolveHardest(benchmark::State& state) {
    // Called ahead of the timed loop, since the first call solves every level to find its answer.
    const int hardest = Hardest();
    if (hardest < 0) {
        state.SkipWithError("no shipped levels");
        return;
    }
    const pb::Position& level = Shipped()[static_cast<size_t>(hardest)];
    state.SetLabel(Levels().names[static_cast<size_t>(hardest)]);
    // The same solver serves all iterations, so its construction is not part of the time.
    pb::Solver solver;
    double expanded = 0;
    int moves = 0;
    for (auto _ : state) {
        const pb::Solution s = solver.Solve(level);
        expanded += static_cast<double>(s.expanded);
        moves = s.moves();
    }
    state.counters["moves"] = moves;
    // The sum over all iterations is divided by the elapsed time, giving positions per second and
    // not a total.
    state.counters["positions_per_s"] = benchmark::Counter(expanded, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BallSolveHardest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every shipped level re-proven on 8 threads.
void BM_BallSolveAllShipped(benchmark::State& state) {
    const auto& levels = Shipped();
    if (levels.empty()) {
        state.SkipWithError("no shipped levels");
        return;
    }
    for (auto _ : state) {
        // Both counters are made anew in each iteration; a leftover index would already be past
        // the end and leave the threads nothing to do.
        std::atomic<size_t> next{0};
        std::atomic<int> solved{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < 8; ++t) {
            pool.emplace_back([&] {
                pb::Solver solver;
                for (size_t i = next++; i < levels.size(); i = next++) {
                    // The bool adds 1 for a solved level and 0 otherwise; the atomic makes the
                    // additions from several threads add up.
                    solved += solver.Solve(levels[i]).solved();
                }
            });
        }
        for (auto& t : pool) t.join();
        benchmark::DoNotOptimize(solved.load());
    }
    state.counters["levels"] = static_cast<double>(levels.size());
}
// Wall time is used because the work happens on the pool's threads, while the default CPU time
// covers just the main thread, which mostly waits in join.
BENCHMARK(BM_BallSolveAllShipped)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
