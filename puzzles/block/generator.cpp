// Climbing over layouts: each change is scored by exploring the whole cluster it lands in.
#include "puzzles/block/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <thread>

#include "puzzles/block/cluster.h"
#include "puzzles/random.h"
#include "puzzles/block/solver.h"

namespace puzzles::block {

namespace {

// Walks are run and merged in batches of this many, so stopping early depends on the seed only.
constexpr size_t kBatch = 32;
// A walk keeps at most this many new clusters of each length; the rest it leaves to others.
constexpr int kKeepPerLength = 3;

// A piece on free cells, or nothing after a few tries. No horizontal piece goes in the exit row:
// right of the key block it would close the exit for good, left of it it only takes room.
std::optional<Piece> RandomPiece(Random& rng, uint64_t occupied) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        Piece p;
        p.horizontal = rng.Chance(0.5);
        p.length = rng.Chance(0.72) ? 2 : 3;
        const int line = rng.Below(kSize);
        if (p.horizontal && line == kExitRow) continue;
        const int offset = rng.Below(kSize - p.length + 1);
        (p.horizontal ? p.y : p.x) = line;
        (p.horizontal ? p.x : p.y) = offset;
        if (!(PieceMask(p) & occupied)) return p;
    }
    return std::nullopt;
}

Board RandomLayout(Random& rng) {
    std::vector<Piece> pieces{{true, 2, rng.Below(kKeyGoal), kExitRow}};
    uint64_t occupied = PieceMask(pieces[0]);
    const int want = 4 + rng.Below(10);
    for (int i = 0; i < want; ++i)
        if (auto p = RandomPiece(rng, occupied)) {
            pieces.push_back(*p);
            occupied |= PieceMask(*p);
        }
    return *Board::Make(std::move(pieces));
}

// One change: add a piece, remove one, or both.
std::optional<Board> Mutate(const Board& board, Random& rng) {
    std::vector<Piece> pieces = board.pieces();
    const int kind = rng.Below(100);
    const bool remove = (kind < 35 || kind >= 70) && pieces.size() > 1;
    const bool add = kind >= 35 && static_cast<int>(pieces.size()) - remove < kMaxPieces;
    if (!remove && !add) return std::nullopt;
    if (remove) pieces.erase(pieces.begin() + 1 + rng.Below(static_cast<int>(pieces.size()) - 1));
    if (add) {
        uint64_t occupied = 0;
        for (const Piece& p : pieces) occupied |= PieceMask(p);
        const auto p = RandomPiece(rng, occupied);
        if (!p) return std::nullopt;
        pieces.push_back(*p);
    }
    return Board::Make(std::move(pieces));
}

// The layout text lists the key block first and the others in reading order of their first
// cell, from the top row down, so equal levels are written the same way.
Board Tidy(const Board& board) {
    std::vector<Piece> pieces = board.pieces();
    std::sort(pieces.begin() + 1, pieces.end(), [](const Piece& a, const Piece& b) {
        return std::make_pair(-a.y, a.x) < std::make_pair(-b.y, b.x);
    });
    return *Board::Make(std::move(pieces));
}

struct WalkResult {
    std::vector<GeneratedLevel> found;
    size_t evaluations = 0;
};

class Walker {
public:
    explicit Walker(const GeneratorOptions& options) : o_(options) {}

    WalkResult Walk(size_t index) {
        WalkResult result;
        std::map<int, int> keptPerLength;
        std::set<CanonicalCode> seen;
        Random rng(o_.seed, index);
        // Each climb aims at one length of the range; aiming at the top means climbing as far
        // as it goes.
        const int target = o_.minMoves + rng.Below(o_.maxMoves - o_.minMoves + 1);
        auto score = [&](int depth) { return -std::abs(depth - target); };
        auto consider = [&](const Cluster& c) {
            if (c.depth < o_.minMoves || c.depth > o_.maxMoves) return;
            if (keptPerLength[c.depth] >= kKeepPerLength) return;
            const CanonicalCode id = c.Id();
            if (!seen.insert(id).second) return;
            ++keptPerLength[c.depth];
            GeneratedLevel level{Tidy(c.BoardAt(c.Farthest())), {}, id, c.size()};
            level.solution = solver_.Solve(level.board).steps;
            result.found.push_back(std::move(level));
        };

        Cluster current = search_.Explore(RandomLayout(rng), o_.mostStates);
        ++result.evaluations;
        consider(current);
        int currentScore = current.depth < 0 ? -1000 : score(current.depth);
        int bestScore = currentScore;
        int lastGain = 0;
        // A climb that has not got closer to its target for a third of its changes stops early.
        const int patience = std::max(100, o_.steps / 3);
        for (int step = 0; step < o_.steps && step - lastGain < patience; ++step) {
            const Board base = current.BoardAt(static_cast<size_t>(
                rng.Below(static_cast<int>(std::min<size_t>(current.size(), 1u << 30)))));
            const auto candidate = Mutate(base, rng);
            if (!candidate) continue;
            Cluster next = search_.Explore(*candidate, o_.mostStates);
            ++result.evaluations;
            consider(next);
            if (next.depth < 0) continue;
            const int s = score(next.depth);
            const double temperature = 0.6 * (1.0 - static_cast<double>(step) / o_.steps) + 0.05;
            if (s >= currentScore || rng.Chance(std::exp((s - currentScore) / temperature))) {
                current = std::move(next);
                currentScore = s;
                if (s > bestScore) {
                    bestScore = s;
                    lastGain = step;
                }
            }
        }
        return result;
    }

private:
    const GeneratorOptions& o_;
    ClusterSearch search_;
    Solver solver_;
};

}  // namespace

std::vector<GeneratedLevel> GeneratePack(
    const GeneratorOptions& options,
    const std::function<void(const GeneratorProgress&)>& progress) {
    const int lengths = options.maxMoves - options.minMoves + 1;
    if (lengths <= 0 || options.count <= 0) return {};
    const size_t quota = static_cast<size_t>((options.count + lengths - 1) / lengths);
    // Kept clusters by length, in the order the walks found them; each length needs no more
    // than `count`.
    std::map<int, std::vector<GeneratedLevel>> byLength;
    std::set<CanonicalCode> kept;
    GeneratorProgress report;
    const int threads = std::max(1, options.threads);
    std::vector<Walker> walkers;
    for (int t = 0; t < threads; ++t) walkers.emplace_back(options);

    auto filled = [&] {
        for (int m = options.minMoves; m <= options.maxMoves; ++m)
            if (byLength[m].size() < quota) return false;
        return true;
    };
    while (report.walks < options.walks && !filled()) {
        const size_t batch = std::min(kBatch, options.walks - report.walks);
        std::vector<WalkResult> results(batch);
        std::atomic<size_t> next{0};
        auto work = [&](Walker& walker) {
            for (size_t i; (i = next.fetch_add(1)) < batch;)
                results[i] = walker.Walk(report.walks + i);
        };
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work, std::ref(walkers[static_cast<size_t>(t)]));
        work(walkers[0]);
        pool.clear();
        for (WalkResult& r : results) {
            report.evaluations += r.evaluations;
            for (GeneratedLevel& level : r.found) {
                auto& bucket = byLength[level.moves()];
                if (bucket.size() >= static_cast<size_t>(options.count)) continue;
                if (!kept.insert(level.cluster).second) continue;
                report.longest = std::max(report.longest, level.moves());
                bucket.push_back(std::move(level));
                ++report.kept;
            }
        }
        report.walks += batch;
        if (progress) progress(report);
    }

    // One level of each length per round, longest first, until enough are taken.
    std::vector<GeneratedLevel> chosen;
    std::map<int, size_t> taken;
    bool any = true;
    while (chosen.size() < static_cast<size_t>(options.count) && any) {
        any = false;
        for (int m = options.maxMoves; m >= options.minMoves; --m) {
            auto& bucket = byLength[m];
            if (taken[m] >= bucket.size() || chosen.size() >= static_cast<size_t>(options.count))
                continue;
            chosen.push_back(bucket[taken[m]++]);
            any = true;
        }
    }
    std::sort(chosen.begin(), chosen.end(), [](const GeneratedLevel& a, const GeneratedLevel& b) {
        return std::make_pair(a.moves(), a.cluster) < std::make_pair(b.moves(), b.cluster);
    });
    return chosen;
}

}  // namespace puzzles::block
