// The optimal solver: breadth first, or best first under the track bound, over packed keys.
#include "puzzles/ball/solver.h"

#include <algorithm>

#include "puzzles/ball/bound.h"

namespace puzzles::ball {
namespace {

// Finds a shortest slide sequence by searching over packed keys. Solve encodes the position, one
// of the two searches fills nodes_ with the keys it reaches, and Finish follows the parent links
// back from the solving node to rebuild the slides. Nodes refer to each other by their place in
// nodes_, and index_ hands out those same places, so a node must be pushed directly after
// FindOrAdd accepts its id, and none is removed during a search. This constant is the parent of
// the first node and ends the walk back.
constexpr uint32_t kRoot = 0xFFFFFFFFu;

// The side a tile moves toward to go from cell `from` to the neighbouring cell `to`.
Side Toward(const Layout& layout, int from, int to) {
    // The cast relies on the layout numbering its sides 0-3 as Side does. Cells that are not
    // neighbours fall through to Up.
    for (int s = 0; s < 4; ++s) {
        if (layout.neighbour(from, s) == to) return static_cast<Side>(s);
    }
    return Side::Up;
}

}  // namespace

Solution Solver::Solve(const Position& position, const SolverOptions& options) {
    return Search(position, options, [](Key) {});
}

Solution Solver::Solve(const Position& position, const SolverOptions& options,
                       std::vector<Key>& probes) {
    probes.clear();
    return Search(position, options, [&](Key key) { probes.push_back(key); });
}

template <class Probe>
Solution Solver::Search(const Position& position, const SolverOptions& options,
                        const Probe& probe) {
    Solution solution;
    const auto layout = Layout::Make(position);
    const auto start = layout ? layout->Encode(position) : std::nullopt;
    if (!start) {
        solution.status = Solution::Status::TooLarge;
        return solution;
    }
    std::vector<Key> path;
    const bool found = options.bounded
                           ? BestFirst(*layout, *start, options, solution, path)
                           : BreadthFirst(*layout, *start, options, solution, path, probe);
    if (found) Finish(position, *layout, path, solution);
    return solution;
}

template <class Probe>
bool Solver::BreadthFirst(const Layout& layout, Key start, const SolverOptions& options,
                          Solution& solution, std::vector<Key>& path, const Probe& probe) {
    Queued root{start, kRoot};
    int holes = 0;
    for (int s = 0; s < layout.slots(); ++s) {
        if (layout.Value(start, s) != 0) continue;
        if (holes == 2) return BestFirst(layout, start, options, solution, path);  // rare
        root.holes[holes++] = static_cast<uint8_t>(s);
    }
    seen_.Clear(layout.keyBits());
    queue_.clear();
    queue_.push_back(root);
    probe(start);
    seen_.Insert(start);
    if (layout.Follows(start, options.track)) {
        path = {start};
        solution.status = Solution::Status::Solved;
        return true;
    }
    // Calls visit(child, h, from) for every slide from node but the one straight back.
    auto forEachChild = [&layout](const Queued& node, const auto& visit) {
        for (int h = 0; h < 2 && node.holes[h] != kNoSlot; ++h) {
            const int hole = node.holes[h];
            for (int8_t from : layout.slotNeighbours(hole)) {
                // Sliding the last tile straight back gives the parent.
                if (from < 0 || (from == node.landed && hole == node.left) ||
                    layout.Value(node.key(), from) == 0) {
                    continue;
                }
                visit(layout.Moved(node.key(), from, hole), h, from);
            }
        }
    };
    // Shapes no trace can pass. Only a position whose parent is incomplete is made: sliding such
    // a tile leaves a hole where it was and a stop where it lands, so the trace meets one of
    // them or runs as in the parent, and the child needs no trace of its own.
    std::vector<uint8_t> blocks(static_cast<size_t>(layout.shapes()));
    for (int shape = 1; shape < layout.shapes(); ++shape) {
        const Passage& p = layout.shapePassage(shape);
        blocks[static_cast<size_t>(shape)] =
            std::all_of(p.begin(), p.end(), [](int8_t out) { return out == kStops; });
    }
    // The visited set is far larger than the cache: the children of a node this far ahead in
    // the queue are fetched while this one is expanded, so their probes do not wait on memory.
    constexpr size_t kAhead = 8;
    for (size_t q = 0; q < queue_.size(); ++q) {
        if (q + kAhead < queue_.size()) {
            const Queued& ahead = queue_[q + kAhead];
            const Key key = ahead.key();
            for (int h = 0; h < 2 && ahead.holes[h] != kNoSlot; ++h)
                for (int8_t from : layout.slotNeighbours(ahead.holes[h]))
                    if (from >= 0 && layout.Value(key, from) != 0)
                        seen_.Prefetch(layout.Moved(key, from, ahead.holes[h]));
        }
        const Queued node = queue_[q];
        ++solution.expanded;
        bool found = false;
        forEachChild(node, [&](Key child, int h, int from) {
            if (found) return;
            probe(child);
            if (!seen_.Insert(child)) return;
            Queued next{child, static_cast<uint32_t>(q)};
            next.holes[0] = node.holes[0];
            next.holes[1] = node.holes[1];
            next.holes[h] = static_cast<uint8_t>(from);
            next.landed = node.holes[h];
            next.left = static_cast<uint8_t>(from);
            queue_.push_back(next);
            found = !blocks[static_cast<size_t>(layout.Value(child, next.landed))] &&
                    layout.Follows(child, options.track);
        });
        if (found) {
            for (uint32_t n = static_cast<uint32_t>(queue_.size() - 1); n != kRoot;
                 n = queue_[n].parent)
                path.push_back(queue_[n].key());
            std::reverse(path.begin(), path.end());
            solution.status = Solution::Status::Solved;
            return true;
        }
        if (options.mostNodes && queue_.size() > options.mostNodes) {
            solution.status = Solution::Status::GaveUp;
            return false;
        }
    }
    solution.status = Solution::Status::Unsolvable;
    return false;
}

bool Solver::BestFirst(const Layout& layout, Key start, const SolverOptions& options,
                       Solution& solution, std::vector<Key>& path) {
    auto keyOf = [this](uint32_t n) { return nodes_[n].key; };
    nodes_.clear();
    index_.Clear();
    TrackBound bound(layout);
    const int h0 = bound.Of(start);
    if (h0 == TrackBound::kNever) {
        solution.status = Solution::Status::Unsolvable;
        return false;
    }
    nodes_.push_back({start, kRoot, 0, static_cast<uint16_t>(h0)});
    index_.FindOrAdd(start, 0, keyOf);
    // Buckets by depth + bound; within one, last in first out, which reaches deep nodes
    // of the same estimate sooner.
    std::vector<std::vector<uint32_t>> open(static_cast<size_t>(h0) + 1);
    open[static_cast<size_t>(h0)].push_back(0);
    std::vector<int> holes;
    for (size_t f = static_cast<size_t>(h0); f < open.size(); ++f) {
        while (!open[f].empty()) {
            const uint32_t q = open[f].back();
            open[f].pop_back();
            const Node node = nodes_[q];
            if (static_cast<size_t>(node.depth) + node.bound != f) continue;  // reopened since
            if (layout.Follows(node.key, options.track)) {
                for (uint32_t n = q; n != kRoot; n = nodes_[n].parent)
                    path.push_back(nodes_[n].key);
                std::reverse(path.begin(), path.end());
                solution.status = Solution::Status::Solved;
                return true;
            }
            ++solution.expanded;
            holes.clear();
            for (int s = 0; s < layout.slots(); ++s) {
                if (layout.Value(node.key, s) == 0) holes.push_back(s);
            }
            const uint16_t depth = static_cast<uint16_t>(node.depth + 1);
            for (int hole : holes) {
                for (int8_t from : layout.slotNeighbours(hole)) {
                    if (from < 0 || layout.Value(node.key, from) == 0) continue;
                    const Key child = layout.Moved(node.key, from, hole);
                    const uint32_t id = static_cast<uint32_t>(nodes_.size());
                    const uint32_t seen = index_.FindOrAdd(child, id, keyOf);
                    // A neighbour is at most one slide nearer to a complete track, so the
                    // parent's bound less one bounds the child too; taking the larger keeps
                    // the estimates from falling along a path.
                    const int inherited = node.bound - 1;
                    uint32_t target = id;
                    if (seen != KeyIndex::kAbsent) {
                        // The bound alone is not consistent: a shorter way in reopens a node.
                        Node& old = nodes_[seen];
                        if (old.depth <= depth || old.bound == TrackBound::kNever) continue;
                        old.depth = depth;
                        old.parent = q;
                        old.bound = static_cast<uint16_t>(std::max<int>(old.bound, inherited));
                        target = seen;
                    } else {
                        const int h = bound.Of(child);
                        nodes_.push_back(
                            {child, q, depth, static_cast<uint16_t>(std::max(h, inherited))});
                        if (h == TrackBound::kNever) continue;
                    }
                    const size_t g = static_cast<size_t>(depth) + nodes_[target].bound;
                    if (open.size() <= g) open.resize(g + 1);
                    open[g].push_back(target);
                }
            }
            if (options.mostNodes && nodes_.size() > options.mostNodes) {
                solution.status = Solution::Status::GaveUp;
                return false;
            }
        }
    }
    solution.status = Solution::Status::Unsolvable;
    return false;
}

void Solver::Finish(const Position& position, const Layout& layout, const std::vector<Key>& path,
                    Solution& solution) {
    Position played = position;
    for (size_t i = 1; i < path.size(); ++i) {
        const Key before = path[i - 1];
        const Key after = path[i];
        int from = -1;
        int to = -1;
        for (int s = 0; s < layout.slots(); ++s) {
            const int a = layout.Value(before, s);
            const int b = layout.Value(after, s);
            if (a == b) continue;
            if (b == 0) from = layout.slotCell(s);
            if (a == 0) to = layout.slotCell(s);
        }
        const Slide slide{from, Toward(layout, from, to)};
        played.Apply(slide);
        solution.slides.push_back(slide);
    }
    solution.track = played.TraceTrack();
}

}  // namespace puzzles::ball
