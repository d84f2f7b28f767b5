// Speed of the ball puzzle model: the trace of a full 6 by 6 track and the optimal solver on
// the shipped levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "bench/ball/shipped_levels.h"
#include "bench/support/paired.h"
#include "bench/support/table_source.h"
#include "puzzles/ball/distance_map.h"
#include "puzzles/ball/solver.h"
#include "puzzles/ball/text.h"

namespace {

namespace pb = puzzles::ball;

using bench::ball::Hardest;
using bench::ball::LargestComponent;
using bench::ball::Levels;
using bench::ball::Shipped;

struct KeyHash {
    size_t operator()(pb::Key k) const {
        return std::hash<uint64_t>()(static_cast<uint64_t>(k) ^
                                     static_cast<uint64_t>(k >> 64) * 31);
    }
};

// The level's distance map (every position, every distance, packed and sorted) against the
// barest breadth-first pass over the same positions: a queue and a standard hash set.
void BM_BallDistanceMapVsBareBreadthFirst(benchmark::State& state) {
    const pb::Position& level = Shipped()[LargestComponent()];
    const pb::Layout layout = *pb::Layout::Make(level);
    size_t positions = 0, bytes = 0;
    pb::DistanceMap map(Shipped()[0]);
    bench::Paired(
        state,
        [&] {
            map.Restart(level);
            map.Advance();
            positions = map.positions();
            bytes = map.bytes();
            benchmark::DoNotOptimize(map.MovesToGo(level));
        },
        [&] {
            std::unordered_set<pb::Key, KeyHash> seen;
            std::vector<pb::Key> queue = {*layout.Encode(level)};
            seen.insert(queue[0]);
            for (size_t head = 0; head < queue.size(); ++head) {
                const pb::Key key = queue[head];
                for (int hole = 0; hole < layout.slots(); ++hole) {
                    if (layout.Value(key, hole) != 0) continue;
                    for (int8_t from : layout.slotNeighbours(hole)) {
                        if (from < 0 || layout.Value(key, from) == 0) continue;
                        const pb::Key child = layout.Moved(key, from, hole);
                        if (seen.insert(child).second) queue.push_back(child);
                    }
                }
            }
            benchmark::DoNotOptimize(queue.size());
        });
    state.counters["positions"] = static_cast<double>(positions);
    state.counters["map_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.SetLabel(Levels().names[LargestComponent()]);
}
BENCHMARK(BM_BallDistanceMapVsBareBreadthFirst)->Unit(benchmark::kMillisecond)->Iterations(5);

// The page's part of a map a worker made: the largest component's tables taken into a fresh
// map (one per level, as the ball board makes them) in the page's parts (32 steps of work),
// against a bare copy of the same bytes into a fresh buffer.
void BM_BallDistanceTablesTakenInVsCopy(benchmark::State& state) {
    const pb::Position& level = Shipped()[LargestComponent()];
    pb::DistanceMap made(level);
    made.Advance();
    const std::vector<uint8_t> tables = made.Tables();
    int parts = 0;
    bench::Paired(
        state,
        [&] {
            pb::DistanceMap map(level);
            map.Adopt(std::make_unique<bench::KeptTables>(tables));
            parts = bench::TakeIn(map, 32);
            benchmark::DoNotOptimize(map.MovesToGo(level));
        },
        [&] {
            std::vector<uint8_t> copy(tables.size());
            std::memcpy(copy.data(), tables.data(), tables.size());
            benchmark::DoNotOptimize(copy.data());
        });
    state.counters["tables_MB"] = static_cast<double>(tables.size()) / (1 << 20);
    state.counters["parts"] = parts;
}
BENCHMARK(BM_BallDistanceTablesTakenInVsCopy)->Unit(benchmark::kMillisecond)->Iterations(9);

// The same map worked out in the browser's way: slices of 32 steps (the work between two clock
// reads of a timed slice), each one timed. No slice may be much longer than the others: the
// longest against the mean (worst_vs_mean) shows a rehash, a big copy or a pass over every
// position done at once. The machine is shared, so the worst is the median of the runs' worst.
// Counters in microseconds.
void BM_BallDistanceMapSlices(benchmark::State& state) {
    const pb::Position& level = Shipped()[LargestComponent()];
    pb::DistanceMap map(Shipped()[0]);
    std::vector<double> slices, worst, mean, p999;
    for (auto _ : state) {
        map.Restart(level);
        slices.clear();
        for (bool done = false; !done;) {
            const auto t0 = std::chrono::steady_clock::now();
            done = map.Advance(32);
            slices.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        std::sort(slices.begin(), slices.end());
        double sum = 0;
        for (double s : slices) sum += s;
        worst.push_back(slices.back());
        mean.push_back(sum / static_cast<double>(slices.size()));
        p999.push_back(slices[slices.size() * 999 / 1000]);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["slices"] = static_cast<double>(slices.size());
    state.counters["mean_us"] = median(mean);
    state.counters["p999_us"] = median(p999);
    state.counters["worst_us"] = median(worst);
    state.counters["worst_vs_mean"] = median(worst) / median(mean);
    state.SetLabel(Levels().names[LargestComponent()]);
}
BENCHMARK(BM_BallDistanceMapSlices)->Unit(benchmark::kMillisecond)->Iterations(5);

// One question from the player's position: the moves to go and the next slide of an optimal
// solution, on the largest shipped component, at positions a player reaches by random slides.
void BM_BallDistanceLookup(benchmark::State& state) {
    const pb::Position& start = Shipped()[LargestComponent()];
    pb::DistanceMap map(start);
    map.Advance();
    std::vector<pb::Position> positions;
    std::mt19937 rng(29);
    pb::Position at = start;
    for (int i = 0; i < 256; ++i) {
        const std::vector<pb::Slide> moves = at.Moves();
        at.Apply(moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
        if (at.Complete()) at = start;
        positions.push_back(at);
    }
    size_t i = 0;
    for (auto _ : state) {
        const pb::Position& p = positions[i++ & 255];
        benchmark::DoNotOptimize(map.MovesToGo(p));
        benchmark::DoNotOptimize(map.NextSlide(p));
    }
    state.SetLabel(Levels().names[LargestComponent()]);
}
BENCHMARK(BM_BallDistanceLookup)->Unit(benchmark::kMicrosecond);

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

// The hardest shipped proof by a kept solver (its buffers grown by a first proof before the
// timing), so the figure does not depend on what the process did before; the fresh solver's
// figure and why it differs are in proof_bench.cpp.
void BM_BallSolveHardest(benchmark::State& state) {
    const int hardest = Hardest();
    if (hardest < 0) {
        state.SkipWithError("no shipped levels");
        return;
    }
    const pb::Position& level = Shipped()[static_cast<size_t>(hardest)];
    state.SetLabel(Levels().names[static_cast<size_t>(hardest)]);
    pb::Solver solver;
    solver.Solve(level);
    double expanded = 0;
    int moves = 0;
    for (auto _ : state) {
        const pb::Solution s = solver.Solve(level);
        expanded += static_cast<double>(s.expanded);
        moves = s.moves();
    }
    state.counters["moves"] = moves;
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
