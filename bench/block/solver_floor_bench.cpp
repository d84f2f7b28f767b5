// The block solver and a level's distance map held against their floors on the slowest shipped
// levels: the solver against a bare hash set fed the keys it looks up, and every pack's largest
// cluster explored when its level opens.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "bench/block/probe_floor.h"
#include "bench/block/shipped_levels.h"
#include "bench/support/paired.h"
#include "puzzles/block/distance_map.h"
#include "puzzles/block/geometry.h"
#include "puzzles/block/solver.h"

namespace {

namespace pb = puzzles::block;
using bench::block::Levels;

// The keys of every move from the first `expanded` positions the solver met (the ones it
// expanded, in its order), found from the keys it looked up: what a plain breadth-first search
// looks up to expand the same positions, with no move left out.
std::vector<pb::Key> EveryMoveOfExpanded(const pb::Board& board, const std::vector<pb::Key>& probes,
                                         size_t expanded) {
    const pb::Geometry g(board);
    std::unordered_set<pb::Key> met;
    std::vector<pb::Key> keys = {probes.front()};  // the start
    for (const pb::Key k : probes) {
        if (met.size() == expanded) break;
        if (!met.insert(k).second) continue;
        g.ForEachMove(k, [&](pb::Key child, int, int, int) { keys.push_back(child); });
    }
    return keys;
}

// The slowest shipped level's optimal solve (named in the label) against two floors, each a bare
// hash set sized for the keys and emptied each time as the solver's is:
// - probe_floor_ms, ratio: the very keys the solver looks up, in its order (it leaves out the
//   moves it knows lead nowhere new, so this floor counts only the probes it makes);
// - bfs_floor_ms, bfs_ratio: every move of every position it expands, the probes of a plain
//   breadth-first search over the same positions.
void BM_SolveSlowestVsProbeFloor(benchmark::State& state) {
    const size_t which = bench::block::SlowestToSolve();
    const pb::Board& board = Levels().allBoards[which];
    pb::Solver solver;
    std::vector<pb::Key> probes;
    const size_t expanded = solver.Solve(board, probes).expanded;
    const std::vector<pb::Key> every = EveryMoveOfExpanded(board, probes, expanded);
    bench::block::ProbeFloor floor;
    const size_t distinct = floor.Run(probes, probes.size());
    const size_t everyDistinct = floor.Run(every, every.size());
    bench::Medians m;
    for (auto _ : state) {
        const double now = bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(solver.Solve(board).steps.size()); });
        const double own =
            bench::MillisecondsOf([&] { benchmark::DoNotOptimize(floor.Run(probes, distinct)); });
        const double bfs = bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(floor.Run(every, everyDistinct)); });
        m.Add("now_ms", now);
        m.Add("probe_floor_ms", own);
        m.Add("bfs_floor_ms", bfs);
        m.Add("ratio", now / own);
        m.Add("bfs_ratio", now / bfs);
    }
    m.Report(state);
    state.counters["probes"] = static_cast<double>(probes.size());
    state.counters["bfs_probes"] = static_cast<double>(every.size());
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
    bench::Medians m;
    pb::DistanceMap session(s.allBoards[0]);
    session.Advance();
    for (auto _ : state) {
        for (size_t p = 0; p < largest.size(); ++p) {
            const pb::Board& board = s.allBoards[largest[p]];
            m.Add(s.packs[p] + "_fresh_ms", bench::MillisecondsOf([&] {
                      pb::DistanceMap map(board);
                      map.Advance();
                      benchmark::DoNotOptimize(map.MovesToGo(board));
                  }));
            m.Add(s.packs[p] + "_kept_ms", bench::MillisecondsOf([&] {
                      session.Restart(board);
                      session.Advance();
                      benchmark::DoNotOptimize(session.MovesToGo(board));
                  }));
        }
    }
    m.Report(state);
    std::string label;
    for (size_t p = 0; p < largest.size(); ++p) label += (p ? ", " : "") + s.allNames[largest[p]];
    state.SetLabel(label);
}
BENCHMARK(BM_DistanceMapEveryPack)->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace
