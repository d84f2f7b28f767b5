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

// Each iteration proves the hardest level with a kept solver, then with a fresh one, then runs
// the floor: the same keys in the same order into a bare set sized for them. Counters are
// medians: kept_ms, fresh_ms, floor_ms; kept_ratio and fresh_ratio (each against the floor of
// its iteration), fresh_vs_kept; per fresh proof, its page faults and system time.
void BM_BallProofKeptFreshVsProbeFloor(benchmark::State& state) {
    const int hardest = bench::ball::Hardest();
    if (hardest < 0) {
        state.SkipWithError("no shipped levels");
        return;
    }
    const pb::Position& level = bench::ball::Shipped()[static_cast<size_t>(hardest)];
    std::vector<pb::Key> probes;
    pb::Solver kept;
    kept.Solve(level, {}, probes);
    KeyFloor floor;
    const size_t distinct = floor.Run(probes, probes.size());
    std::vector<double> keptMs, freshMs, floorMs, keptRatio, freshRatio, freshVsKept;
    std::vector<double> faults, systemMs;
    for (auto _ : state) {
        keptMs.push_back(bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(kept.Solve(level).slides.size()); }));
        const bench::Usage before = bench::UsageNow();
        freshMs.push_back(bench::MillisecondsOf(
            [&] { benchmark::DoNotOptimize(pb::Solver().Solve(level).slides.size()); }));
        const bench::Usage after = bench::UsageNow();
        faults.push_back(static_cast<double>(after.faults - before.faults));
        systemMs.push_back(after.systemMs - before.systemMs);
        floorMs.push_back(
            bench::MillisecondsOf([&] { benchmark::DoNotOptimize(floor.Run(probes, distinct)); }));
        keptRatio.push_back(keptMs.back() / floorMs.back());
        freshRatio.push_back(freshMs.back() / floorMs.back());
        freshVsKept.push_back(freshMs.back() / keptMs.back());
    }
    state.counters["kept_ms"] = bench::Median(keptMs);
    state.counters["fresh_ms"] = bench::Median(freshMs);
    state.counters["floor_ms"] = bench::Median(floorMs);
    state.counters["kept_ratio"] = bench::Median(keptRatio);
    state.counters["fresh_ratio"] = bench::Median(freshRatio);
    state.counters["fresh_vs_kept"] = bench::Median(freshVsKept);
    state.counters["fresh_faults"] = bench::Median(faults);
    state.counters["fresh_sys_ms"] = bench::Median(systemMs);
    state.counters["probes"] = static_cast<double>(probes.size());
    state.counters["distinct"] = static_cast<double>(distinct);
    state.SetLabel(bench::ball::Levels().names[static_cast<size_t>(hardest)]);
}
BENCHMARK(BM_BallProofKeptFreshVsProbeFloor)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
