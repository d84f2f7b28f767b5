// The hardest shipped proof in the two states a process can meet it in, against the floor of a
// bare hash set doing the proof's own probes.
//
// Why a proof timed in one process can differ by 1.6x from the same proof in another: a solver
// kept from an earlier proof has its buffers grown and mapped already, while a fresh one (the
// first proof of a process, or a new Solver in a process that has done other work) grows its
// visited set and its queue from nothing and touches every page of them for the first time. Each
// first touch is a page fault served by the kernel: system time, which a process's user time
// leaves out, but a wall clock counts. So the kept figure is the one to compare, and the fresh
// one's extra is the faults (counted here) and the growing.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstddef>
#include <vector>

#include "bench/ball/shipped_levels.h"
#include "bench/support/paired.h"
#include "bench/support/usage.h"
#include "puzzles/ball/key_set.h"
#include "puzzles/ball/solver.h"

namespace {

namespace pb = puzzles::ball;

// The barest set of 16-byte keys: one slot a key, found or filled in place, no fetching ahead.
class KeyFloor {
public:
    // Empties the set with room for `expected` keys at the solver's load (at most half full).
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        slots_.assign(cap, pb::Key{0});
        shift_ = 64 - std::countr_zero(cap);
    }
    bool Insert(pb::Key key) {
        for (size_t i = pb::KeySet::Hash(key) >> shift_;; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == key) return false;
            if (slots_[i] == 0) {
                slots_[i] = key;
                return true;
            }
        }
    }
    size_t Run(const std::vector<pb::Key>& probes, size_t distinct) {
        Reset(distinct);
        size_t added = 0;
        for (const pb::Key k : probes) added += Insert(k);
        return added;
    }

private:
    std::vector<pb::Key> slots_;
    int shift_ = 0;
};

// The keys of every slide from the first `expanded` positions the solver met (the ones it
// expanded, in its order), found from the keys it looked up: what a plain breadth-first search
// looks up to expand the same positions, the slide straight back included.
std::vector<pb::Key> EverySlideOfExpanded(const pb::Position& level,
                                          const std::vector<pb::Key>& probes, size_t expanded) {
    const pb::Layout layout = *pb::Layout::Make(level);
    KeyFloor met;
    met.Reset(probes.size());
    size_t count = 0;
    std::vector<pb::Key> keys = {probes.front()};  // the start
    for (const pb::Key key : probes) {
        if (count == expanded) break;
        if (!met.Insert(key)) continue;
        ++count;
        for (int hole = 0; hole < layout.slots(); ++hole) {
            if (layout.Value(key, hole) != 0) continue;
            for (int8_t from : layout.slotNeighbours(hole))
                if (from >= 0 && layout.Value(key, from) != 0)
                    keys.push_back(layout.Moved(key, from, hole));
        }
    }
    return keys;
}

// Each iteration proves the hardest level with a kept solver, then with a fresh one, then runs
// two floors, each a bare set sized for its keys: the very keys the solver looks up, in its
// order (floor_ms), and every slide of every position it expands (bfs_floor_ms, what a plain
// breadth-first search over them looks up). Counters are medians: kept_ms, fresh_ms;
// kept_ratio, fresh_ratio and kept_bfs_ratio (each against a floor of its iteration);
// fresh_vs_kept; per fresh proof, its page faults and system time.
void BM_BallProofKeptFreshVsProbeFloor(benchmark::State& state) {
    const int hardest = bench::ball::Hardest();
    if (hardest < 0) {
        state.SkipWithError("no shipped levels");
        return;
    }
    const pb::Position& level = bench::ball::Shipped()[static_cast<size_t>(hardest)];
    std::vector<pb::Key> probes;
    pb::Solver kept;
    const size_t expanded = kept.Solve(level, {}, probes).expanded;
    const std::vector<pb::Key> every = EverySlideOfExpanded(level, probes, expanded);
    KeyFloor floor;
    const size_t distinct = floor.Run(probes, probes.size());
    const size_t everyDistinct = floor.Run(every, every.size());
    bench::Medians m;
    for (auto _ : state) {
        const double keptMs = bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(kept.Solve(level).slides.size()); });
        const bench::Usage before = bench::UsageNow();
        const double freshMs = bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(pb::Solver().Solve(level).slides.size()); });
        const bench::Usage after = bench::UsageNow();
        const double floorMs =
            bench::MillisecondsOf([&] { benchmark::DoNotOptimize(floor.Run(probes, distinct)); });
        const double bfsMs = bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(floor.Run(every, everyDistinct)); });
        m.Add("kept_ms", keptMs);
        m.Add("fresh_ms", freshMs);
        m.Add("floor_ms", floorMs);
        m.Add("bfs_floor_ms", bfsMs);
        m.Add("kept_ratio", keptMs / floorMs);
        m.Add("kept_bfs_ratio", keptMs / bfsMs);
        m.Add("fresh_ratio", freshMs / floorMs);
        m.Add("fresh_vs_kept", freshMs / keptMs);
        m.Add("fresh_faults", static_cast<double>(after.faults - before.faults));
        m.Add("fresh_sys_ms", after.systemMs - before.systemMs);
    }
    m.Report(state);
    state.counters["probes"] = static_cast<double>(probes.size());
    state.counters["bfs_probes"] = static_cast<double>(every.size());
    state.counters["distinct"] = static_cast<double>(distinct);
    state.SetLabel(bench::ball::Levels().names[static_cast<size_t>(hardest)]);
}
BENCHMARK(BM_BallProofKeptFreshVsProbeFloor)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
