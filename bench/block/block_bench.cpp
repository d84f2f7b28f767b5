// Parsing shipped levels and solving them optimally: the figures the content and the game rely on.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <unordered_set>

#include "bench/block/probe_floor.h"
#include "bench/block/shipped_levels.h"
#include "bench/support/paired.h"
#include "bench/support/table_source.h"
#include "bench/support/usage.h"
#include "block/level_block.h"
#include "puzzles/block/cluster.h"
#include "puzzles/block/distance_map.h"
#include "puzzles/block/generator.h"
#include "puzzles/block/solver.h"
#include "puzzles/block/state_map.h"

namespace {

namespace pb = puzzles::block;

using bench::block::LargestCluster;
using bench::block::Levels;
using bench::block::Shipped;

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

// A reused solver against a fresh one on the 51-move board, right after a large search: a
// solver's buffers must not make the next small search slower.
void BM_SolverReusedVsFresh(benchmark::State& state) {
    const pb::Board small = *pb::Board::FromString("GBBoLoGHIoLMGHIAAMCCCKoMooJKDDEEJFFo");
    pb::Solver reused;
    // A loose layout whose solution is found after 83,000 positions.
    const pb::Board large = *pb::Board::FromString("oIIBGJooEBGJAAEooJKCCooFKoDDoFoHHooo");
    for (const pb::Board& b : Levels().masterBoards) reused.Solve(b);
    reused.Solve(large);
    bench::Paired(
        state, [&] { benchmark::DoNotOptimize(reused.Solve(small).steps.size()); },
        [&] { benchmark::DoNotOptimize(pb::Solver().Solve(small).steps.size()); });
}
BENCHMARK(BM_SolverReusedVsFresh)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The slowest shipped level to solve, in microseconds (every shipped level is solved), named in
// the label.
void BM_SolveSlowestShipped(benchmark::State& state) {
    const Shipped& shipped = Levels();
    pb::Solver solver;
    double slowest = 0;
    size_t which = 0;
    for (auto _ : state) {
        slowest = 0;
        for (size_t k = 0; k < shipped.allBoards.size(); ++k) {
            double best = 1e9;
            for (int i = 0; i < 5; ++i)
                best = std::min(
                    best, bench::MillisecondsOf([&] {
                        benchmark::DoNotOptimize(solver.Solve(shipped.allBoards[k]).steps.size());
                    }));
            if (best > slowest) {
                slowest = best;
                which = k;
            }
        }
    }
    state.counters["slowest_us"] = slowest * 1000;
    state.SetLabel(shipped.allNames[which]);
}
BENCHMARK(BM_SolveSlowestShipped)->Unit(benchmark::kMillisecond)->Iterations(3);

// A level's distance map made when it opens (every position, every move, every distance)
// against the barest breadth-first pass over the same positions: a queue and a standard hash set.
// Arg 0: a fresh map, as for the first level of a session; 1: the map of the session restarted
// on the level, as for every later one.
void BM_DistanceMapVsBareBreadthFirst(benchmark::State& state) {
    const pb::Board& board = Levels().allBoards[LargestCluster()];
    const bool kept = state.range(0) == 1;
    pb::DistanceMap session(Levels().allBoards[0]);
    session.Advance();
    size_t positions = 0, bytes = 0;
    long faults = 0;
    bench::Paired(
        state,
        [&] {
            const long before = bench::UsageNow().faults;
            std::optional<pb::DistanceMap> fresh;
            pb::DistanceMap& map = kept ? session : fresh.emplace(board);
            if (kept) session.Restart(board);
            map.Advance();
            positions = map.positions();
            bytes = map.bytes();
            benchmark::DoNotOptimize(map.MovesToGo(board));
            faults += bench::UsageNow().faults - before;
        },
        [&] {
            const pb::Geometry g(board);
            std::unordered_set<pb::Key> seen;
            std::vector<pb::Key> queue = {g.Encode(board)};
            seen.insert(queue[0]);
            for (size_t head = 0; head < queue.size(); ++head)
                g.ForEachMove(queue[head], [&](pb::Key child, int, int, int) {
                    if (seen.insert(child).second) queue.push_back(child);
                });
            benchmark::DoNotOptimize(queue.size());
        });
    state.counters["positions"] = static_cast<double>(positions);
    state.counters["map_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["faults"] =
        static_cast<double>(faults) / static_cast<double>(state.iterations());
    state.SetLabel(Levels().allNames[LargestCluster()]);
}
BENCHMARK(BM_DistanceMapVsBareBreadthFirst)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(31)
    ->ArgName("kept")
    ->Arg(0)
    ->Arg(1);

// What opening a level costs before any of its search runs: the session's map restarted on the
// largest shipped cluster after a whole other level (Master 1) was explored, against the first
// slice of 1,000 positions of the search itself. open_us, slice_us and ratio are medians.
void BM_DistanceMapOpenVsFirstSlice(benchmark::State& state) {
    const pb::Board& board = Levels().allBoards[LargestCluster()];
    const pb::Board& other = Levels().masterBoards.front();
    pb::DistanceMap session(other);
    std::vector<double> open, slice, ratio;
    for (auto _ : state) {
        state.PauseTiming();
        session.Restart(other);
        session.Advance();
        state.ResumeTiming();
        const double o = bench::MillisecondsOf([&] { session.Restart(board); });
        const double s = bench::MillisecondsOf([&] { session.Advance(1000); });
        open.push_back(o * 1000);
        slice.push_back(s * 1000);
        ratio.push_back(o / s);
    }
    state.counters["open_us"] = bench::Median(open);
    state.counters["slice_us"] = bench::Median(slice);
    state.counters["ratio"] = bench::Median(ratio);
    state.SetLabel(Levels().allNames[LargestCluster()]);
}
BENCHMARK(BM_DistanceMapOpenVsFirstSlice)->Unit(benchmark::kMillisecond)->Iterations(31);

// The processor time of this thread in a piece of work: what the work costs, whether or not the
// busy machine lets the thread run meanwhile.
double ThreadMicrosecondsOf(const std::function<void()>& work) {
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double t0 = now();
    work();
    return now() - t0;
}

// The same map opened and worked through in small slices, as the browser's frames do: each call's
// processor time, the opening among them (arg kept 0: a fresh map, as at the first level of a
// session, whose new index is cleared as the search grows into it; 1: the session's map restarted).
// worst_us (the median of the runs' longest), p999_us and mean_us; worst_vs_mean says whether
// any one step stands out.
void BM_DistanceMapSlices(benchmark::State& state) {
    const pb::Board& board = Levels().allBoards[LargestCluster()];
    const pb::Board& other = Levels().masterBoards.front();
    const bool kept = state.range(0) == 1;
    pb::DistanceMap session(other);
    std::optional<pb::DistanceMap> fresh;
    std::vector<double> slices, worst, mean, p999;
    for (auto _ : state) {
        state.PauseTiming();
        session.Restart(other);
        session.Advance();
        fresh.reset();
        state.ResumeTiming();
        slices.clear();
        pb::DistanceMap* map = &session;
        slices.push_back(ThreadMicrosecondsOf([&] {
            if (kept)
                session.Restart(board);
            else
                map = &fresh.emplace(board);
        }));
        for (bool done = false; !done;)
            slices.push_back(ThreadMicrosecondsOf([&] { done = map->Advance(256); }));
        std::sort(slices.begin(), slices.end());
        double sum = 0;
        for (const double s : slices) sum += s;
        worst.push_back(slices.back());
        mean.push_back(sum / static_cast<double>(slices.size()));
        p999.push_back(slices[slices.size() * 999 / 1000]);
    }
    state.counters["slices"] = static_cast<double>(slices.size());
    state.counters["mean_us"] = bench::Median(mean);
    state.counters["p999_us"] = bench::Median(p999);
    state.counters["worst_us"] = bench::Median(worst);
    state.counters["worst_vs_mean"] = bench::Median(worst) / bench::Median(mean);
    state.SetLabel(Levels().allNames[LargestCluster()]);
}
BENCHMARK(BM_DistanceMapSlices)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(11)
    ->ArgName("kept")
    ->Arg(0)
    ->Arg(1);

// One question from the player's position: the moves to go and the next optimal move, on the
// largest shipped cluster, at positions a player reaches by random moves.
void BM_DistanceLookup(benchmark::State& state) {
    const pb::Board& start = Levels().allBoards[LargestCluster()];
    pb::DistanceMap map(start);
    map.Advance();
    std::vector<pb::Board> boards;
    std::mt19937 rng(29);
    pb::Board at = start;
    for (int i = 0; i < 256; ++i) {
        const std::vector<pb::Step> moves = at.Moves();
        at.Apply(moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
        if (at.Solved()) at = start;
        boards.push_back(at);
    }
    size_t i = 0;
    for (auto _ : state) {
        const pb::Board& b = boards[i++ & 255];
        benchmark::DoNotOptimize(map.MovesToGo(b));
        benchmark::DoNotOptimize(map.NextStep(b));
    }
    state.SetLabel(Levels().allNames[LargestCluster()]);
}
BENCHMARK(BM_DistanceLookup)->Unit(benchmark::kMicrosecond);

// The page's part of a map a worker made: the largest cluster's tables taken into the session's
// map in the page's parts (32 steps of work), against a bare copy of the same bytes into a kept
// buffer. The map reads the index, distances and positions, checking every value a look-up
// follows; it never clears an index of its own.
void BM_DistanceTablesTakenInVsCopy(benchmark::State& state) {
    const pb::Board& board = Levels().allBoards[LargestCluster()];
    pb::DistanceMap made(board);
    made.Advance();
    const std::vector<uint8_t> tables = made.Tables();
    pb::DistanceMap session(board);
    session.Advance();
    std::vector<uint8_t> copy(tables.size());
    int parts = 0;
    bench::Paired(
        state,
        [&] {
            session.Restart(board);
            session.Adopt(std::make_unique<bench::KeptTables>(tables));
            parts = bench::TakeIn(session, 32);
            benchmark::DoNotOptimize(session.MovesToGo(board));
        },
        [&] {
            std::memcpy(copy.data(), tables.data(), tables.size());
            benchmark::DoNotOptimize(copy.data());
        });
    state.counters["tables_MB"] = static_cast<double>(tables.size()) / (1 << 20);
    state.counters["parts"] = parts;
    state.SetLabel(Levels().allNames[LargestCluster()]);
}
BENCHMARK(BM_DistanceTablesTakenInVsCopy)->Unit(benchmark::kMillisecond)->Iterations(31);

// The keys a cluster search looks up, in its order: every move of every position.
struct Probes {
    std::vector<pb::Key> keys;
    size_t distinct = 0;
};

Probes ProbesOf(const pb::Board& board, size_t limit) {
    pb::ClusterSearch search;
    const pb::Cluster c = search.Explore(board, limit);
    Probes p;
    p.distinct = c.size();
    p.keys.push_back(c.states[0]);
    for (const pb::Key k : c.states)
        c.geometry.ForEachMove(k, [&](pb::Key child, int, int, int) { p.keys.push_back(child); });
    return p;
}

// The state map against the floor on the lookups of the pack's largest Master cluster and of a
// cluster cut at the generator's limit.
void StateMapVsFloor(benchmark::State& state, const Probes& p) {
    pb::StateMap map;
    std::vector<pb::Key> keys;
    keys.reserve(p.distinct);
    bench::block::ProbeFloor floor;
    bench::Paired(
        state,
        [&] {
            map.Reset(p.distinct);
            keys.clear();
            for (const pb::Key k : p.keys)
                if (map.Insert(k, keys).second) keys.push_back(k);
            benchmark::DoNotOptimize(keys.size());
        },
        [&] {
            floor.Reset(p.distinct);
            uint32_t n = 0;
            for (const pb::Key k : p.keys) n += floor.Insert(k);
            benchmark::DoNotOptimize(n);
        });
}

void BM_StateMapVsFloorMaster(benchmark::State& state) {
    static const Probes p = [] {
        Probes best;
        for (const pb::Board& b : Levels().masterBoards) {
            Probes q = ProbesOf(b, 0);
            if (q.distinct > best.distinct) best = std::move(q);
        }
        return best;
    }();
    StateMapVsFloor(state, p);
}
BENCHMARK(BM_StateMapVsFloorMaster)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_StateMapVsFloorLimit(benchmark::State& state) {
    static const Probes p = ProbesOf(*pb::Board::FromString("oJoGGooJoEoDAAoEoDFFooooIoCHHoIoCBBo"),
                                     pb::GeneratorOptions{}.mostStates);
    StateMapVsFloor(state, p);
}
BENCHMARK(BM_StateMapVsFloorLimit)->Unit(benchmark::kMillisecond)->Iterations(100);

// A short climb of the generator on one thread: clusters explored per second, and changes scored
// per second (explored, or known again from earlier in the climb).
void BM_GenerateShort(benchmark::State& state) {
    pb::GeneratorOptions o;
    o.count = 12;
    o.minMoves = 30;
    o.maxMoves = 35;
    o.seed = 404;
    o.walks = 8;
    o.steps = 200;
    o.threads = 1;
    pb::GeneratorProgress last;
    for (auto _ : state) pb::GeneratePack(o, [&](const pb::GeneratorProgress& p) { last = p; });
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["clusters_per_s"] = benchmark::Counter(
        static_cast<double>(last.evaluations) * iterations, benchmark::Counter::kIsRate);
    state.counters["scored_per_s"] =
        benchmark::Counter(static_cast<double>(last.evaluations + last.known) * iterations,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateShort)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The first climbs of the shipped Master pack (its seed and settings) on one thread: seconds per
// climb, and what the whole pack's 1,200 climbs come to on 8 free cores at that rate.
void BM_GenerateMasterClimbs(benchmark::State& state) {
    pb::GeneratorOptions o;
    o.count = 60;
    o.minMoves = 38;
    o.maxMoves = 51;
    o.seed = 505;
    o.steps = 1500;
    o.walks = 8;
    o.threads = 1;
    double seconds = 0;
    for (auto _ : state) seconds += bench::MillisecondsOf([&] { pb::GeneratePack(o); }) / 1000;
    const double perClimb = seconds / static_cast<double>(state.iterations() * o.walks);
    state.counters["s_per_climb"] = perClimb;
    state.counters["pack_s_on_8"] = perClimb * 1200 / 8;
}
BENCHMARK(BM_GenerateMasterClimbs)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
