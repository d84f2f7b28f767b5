// The block solver and a level's distance map held against their floors on the slowest shipped
// levels: the solver against a bare hash set fed the keys it looks up, and every pack's largest
// cluster explored when its level opens.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/block/probe_floor.h"
#include "bench/block/shipped_levels.h"
#include "bench/support/paired.h"
#include "puzzles/block/distance_map.h"
#include "puzzles/block/solver.h"

namespace {

namespace pb = puzzles::block;
using bench::block::Levels;

// The slowest shipped level's optimal solve against the bare hash probes of the same keys in
// the same order (a set sized for them, emptied each time as the solver's is), named in the
// label.
void BM_SolveSlowestVsProbeFloor(benchmark::State& state) {
    const size_t which = bench::block::SlowestToSolve();
    const pb::Board& board = Levels().allBoards[which];
    pb::Solver solver;
    std::vector<pb::Key> probes;
    const size_t expanded = solver.Solve(board, probes).expanded;
    bench::block::ProbeFloor floor;
    const size_t distinct = floor.Run(probes, probes.size());
    bench::Paired(
        state, [&] { benchmark::DoNotOptimize(solver.Solve(board).steps.size()); },
        [&] { benchmark::DoNotOptimize(floor.Run(probes, distinct)); });
    state.counters["probes"] = static_cast<double>(probes.size());
    state.counters["distinct"] = static_cast<double>(distinct);
    state.counters["expanded"] = static_cast<double>(expanded);
    state.SetLabel(Levels().allNames[which]);
}
BENCHMARK(BM_SolveSlowestVsProbeFloor)->Unit(benchmark::kMillisecond)->Iterations(101);

// Each pack's largest cluster (its slowest level to open with distances), explored whole by a
// fresh map and by a map kept from an earlier level: <pack>_fresh_ms and <pack>_kept_ms are
// medians; the label names the levels.
void BM_DistanceMapEveryPack(benchmark::State& state) {
    const auto& s = Levels();
    const auto& largest = bench::block::LargestClusterOfEachPack();
    std::vector<std::vector<double>> fresh(largest.size()), kept(largest.size());
    pb::DistanceMap session(s.allBoards[0]);
    session.Advance();
    for (auto _ : state) {
        for (size_t p = 0; p < largest.size(); ++p) {
            const pb::Board& board = s.allBoards[largest[p]];
            fresh[p].push_back(bench::MillisecondsOf([&] {
                pb::DistanceMap map(board);
                map.Advance();
                benchmark::DoNotOptimize(map.MovesToGo(board));
            }));
            kept[p].push_back(bench::MillisecondsOf([&] {
                session.Restart(board);
                session.Advance();
                benchmark::DoNotOptimize(session.MovesToGo(board));
            }));
        }
    }
    std::string label;
    for (size_t p = 0; p < largest.size(); ++p) {
        state.counters[s.packs[p] + "_fresh_ms"] = bench::Median(fresh[p]);
        state.counters[s.packs[p] + "_kept_ms"] = bench::Median(kept[p]);
        label += (p ? ", " : "") + s.allNames[largest[p]];
    }
    state.SetLabel(label);
}
BENCHMARK(BM_DistanceMapEveryPack)->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace
