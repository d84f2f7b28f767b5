// Climbing over layouts: each change is scored by exploring the whole cluster it lands in.
#include "puzzles/block/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "puzzles/block/cluster.h"
#include "puzzles/block/cluster_memo.h"
#include "puzzles/block/solver.h"
#include "puzzles/random.h"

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

struct Change {
    std::optional<Board> board;
    int removedOnly = -1;  // the piece taken away when that was the whole change
};

// One change: add a piece, remove one, or both.
Change Mutate(const Board& board, Random& rng) {
    std::vector<Piece> pieces = board.pieces();
    const int kind = rng.Below(100);
    const bool remove = (kind < 35 || kind >= 70) && pieces.size() > 1;
    const bool add = kind >= 35 && static_cast<int>(pieces.size()) - remove < kMaxPieces;
    if (!remove && !add) return {};
    int removed = -1;
    if (remove) {
        removed = 1 + rng.Below(static_cast<int>(pieces.size()) - 1);
        pieces.erase(pieces.begin() + removed);
    }
    if (add) {
        uint64_t occupied = 0;
        for (const Piece& p : pieces) occupied |= PieceMask(p);
        const auto p = RandomPiece(rng, occupied);
        if (!p) return {};
        pieces.push_back(*p);
    }
    return {Board::Make(std::move(pieces)), add ? -1 : removed};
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
    size_t known = 0;
};

class Walker {
public:
    Walker(const GeneratorOptions& options, const std::atomic<bool>& stop)
        : o_(options), stop_(stop) {}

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

        Cluster current, next;
        // Clusters met before in this climb: considered already, so only their depth is wanted.
        // Only this climb's, so the climb does not depend on which climbs ran before it.
        memo_.Clear();
        search_.Explore(RandomLayout(rng), o_.mostStates, current);
        ++result.evaluations;
        consider(current);
        memo_.Add(current);
        int currentScore = current.depth < 0 ? -1000 : score(current.depth);
        int bestScore = currentScore;
        int lastGain = 0;
        // A climb that has not got closer to its target for a third of its changes stops early.
        const int patience = std::max(100, o_.steps / 3);
        // Taking one piece away from any position of a cluster lands in one and the same
        // cluster (every slide stays possible), so the depth found the first time serves again:
        // considering that cluster twice changes nothing. Kept per piece of the current cluster.
        std::map<int, int> depthWithout;
        for (int step = 0; step < o_.steps && step - lastGain < patience && !stop_; ++step) {
            const Board base = current.BoardAt(static_cast<size_t>(
                rng.Below(static_cast<int>(std::min<size_t>(current.size(), 1u << 30)))));
            const Change change = Mutate(base, rng);
            if (!change.board) continue;
            const auto known = depthWithout.find(change.removedOnly);
            const bool fresh = change.removedOnly < 0 || known == depthWithout.end();
            int depth = fresh ? -1 : known->second;
            // explored: next holds the changed layout's cluster, searched from it.
            bool explored = false;
            if (fresh) {
                if (const auto met = memo_.Find(*change.board)) {
                    depth = met->depth;
                    ++result.known;
                } else {
                    search_.Explore(*change.board, o_.mostStates, next);
                    explored = true;
                    ++result.evaluations;
                    consider(next);
                    memo_.Add(next);
                    depth = next.depth;
                }
                if (change.removedOnly >= 0) depthWithout[change.removedOnly] = depth;
            }
            if (depth < 0) continue;
            const int s = score(depth);
            const double temperature = 0.6 * (1.0 - static_cast<double>(step) / o_.steps) + 0.05;
            if (s >= currentScore || rng.Chance(std::exp((s - currentScore) / temperature))) {
                // The climb goes on from the changed layout itself, in its own search order;
                // only the order is wanted, the depth is known.
                if (!explored) search_.Positions(*change.board, o_.mostStates, next);
                std::swap(current, next);
                depthWithout.clear();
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
    const std::atomic<bool>& stop_;  // the pack is complete: what is left is thrown away
    ClusterSearch search_;
    ClusterMemo memo_;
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

    auto filled = [&] {
        for (int m = options.minMoves; m <= options.maxMoves; ++m)
            if (byLength[m].size() < quota) return false;
        return true;
    };
    auto merge = [&](WalkResult& r) {
        report.evaluations += r.evaluations;
        report.known += r.known;
        for (GeneratedLevel& level : r.found) {
            auto& bucket = byLength[level.moves()];
            if (bucket.size() >= static_cast<size_t>(options.count)) continue;
            if (!kept.insert(level.cluster).second) continue;
            report.longest = std::max(report.longest, level.moves());
            bucket.push_back(std::move(level));
            ++report.kept;
        }
    };

    // Walks run ahead on every thread, without waiting for a batch to end; their results are
    // merged in walk order and the stop is tested at the end of each batch of kBatch, so the
    // outcome is the same for any number of threads. Walks run past the stop are thrown away.
    std::mutex lock;
    std::condition_variable done;
    std::map<size_t, WalkResult> finished;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    auto work = [&] {
        Walker walker(options, stop);
        for (size_t i; !stop && (i = next.fetch_add(1)) < options.walks;) {
            WalkResult r = walker.Walk(i);
            const std::lock_guard hold(lock);
            finished.emplace(i, std::move(r));
            done.notify_one();
        }
    };
    if (!filled()) {
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) pool.emplace_back(work);
        // Joined on every way out of this block, a thrown merge included.
        struct Joiner {
            std::vector<std::thread>& threads;
            std::atomic<bool>& stop;
            ~Joiner() {
                stop = true;
                for (auto& t : threads) t.join();
            }
        } joiner{pool, stop};
        std::unique_lock hold(lock);
        while (report.walks < options.walks) {
            done.wait(hold, [&] { return finished.count(report.walks) > 0; });
            auto it = finished.find(report.walks);
            WalkResult r = std::move(it->second);
            finished.erase(it);
            hold.unlock();
            merge(r);
            ++report.walks;
            const bool batchEnd = report.walks % kBatch == 0 || report.walks == options.walks;
            if (batchEnd && progress) progress(report);
            hold.lock();
            if (batchEnd && filled()) break;
        }
        stop = true;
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
