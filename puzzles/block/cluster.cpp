// Exploring clusters: forward to find every position, backward from the solved ones for distances.
#include "puzzles/block/cluster.h"

#include <algorithm>

namespace puzzles::block {

// Lists the positions reachable from a board breadth-first, then measures how far each is from a
// solved one. The forward pass appends keys to states while walking that same list, and writes
// each position's moves as a run of indices in edges. Explore then spreads distances from all
// solved positions over those moves, and PathFrom, Farthest and Id read the result. PathFrom and
// Farthest need a finished Explore, as Positions leaves distance empty.
Cluster ClusterSearch::Explore(const Board& board, size_t limit) {
    Cluster c(board);
    Explore(board, limit, c);
    return c;
}

template <bool kMoves>
void ClusterSearch::Forward(const Board& board, size_t limit, Cluster& c) {
    c.geometry = Geometry(board);
    c.states.clear();
    c.distance.clear();
    c.edgeStart.clear();
    c.edges.clear();
    c.depth = -1;
    c.truncated = false;
    c.expanded = 0;
    const Geometry& g = c.geometry;
    nodes_.clear();
    // Sized from the last search: the generator explores many clusters of similar size.
    index_.Reset(std::max<size_t>(lastSize_, 4096));
    c.states.reserve(lastSize_);
    if constexpr (kMoves) {
        c.edges.reserve(8 * lastSize_);
        c.edgeStart.reserve(lastSize_ + 1);
    }
    const Key start = g.Encode(board);
    index_.Insert(start, c.states);
    c.states.push_back(start);
    nodes_.push_back(g.Start(start));
    if constexpr (kMoves) c.edgeStart.push_back(0);
    for (size_t head = 0; head < c.states.size(); ++head) {
        ++c.expanded;
        // A copy, because the pushes to nodes_ below may reallocate it while this node is still in
        // use.
        const Geometry::Node node = nodes_[head];
        g.ForEachMove(node, [&](Key child, int piece, int from, int to) {
            const auto [at, added] = index_.Insert(child, c.states);
            // Recorded before the duplicate test: a move to a position already listed is still a
            // move, and the backward pass needs it.
            if constexpr (kMoves) c.edges.push_back(at);
            if (!added) return;
            c.states.push_back(child);
            nodes_.push_back(g.Child(node, piece, from, to));
        });
        if constexpr (kMoves) c.edgeStart.push_back(static_cast<uint32_t>(c.edges.size()));
        // Tested after a whole expansion, so states can end a few positions above the limit; 0
        // means no limit.
        if (limit && c.states.size() > limit) {
            c.truncated = true;
            lastSize_ = limit;
            return;
        }
    }
}

void ClusterSearch::Positions(const Board& board, size_t limit, Cluster& c) {
    Forward<false>(board, limit, c);
    if (!c.truncated) lastSize_ = c.states.size();
}

void ClusterSearch::Explore(const Board& board, size_t limit, Cluster& c) {
    // Forward: every position, and every move between two of them.
    Forward<true>(board, limit, c);
    // The positions not yet expanded have no edgeStart entries, so the backward pass would read
    // past its end.
    if (c.truncated) return;

    // Backward from every solved position at once, over the moves found.
    c.distance.assign(c.states.size(), -1);
    queue_.clear();
    for (size_t i = 0; i < c.states.size(); ++i)
        if (Geometry::Solved(c.states[i])) {
            c.distance[i] = 0;
            queue_.push_back(static_cast<uint32_t>(i));
        }
    lastSize_ = c.states.size();
    if (!queue_.empty()) c.depth = 0;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const uint32_t at = queue_[head];
        const int16_t next = static_cast<int16_t>(c.distance[at] + 1);
        // One slide undoes another, so the moves leaving a position also lead to all positions
        // that can reach it in one move.
        for (uint32_t e = c.edgeStart[at]; e < c.edgeStart[at + 1]; ++e) {
            const uint32_t to = c.edges[e];
            if (c.distance[to] >= 0) continue;
            c.distance[to] = next;
            // The queue runs in order of distance, so the last value written is the largest.
            c.depth = next;
            queue_.push_back(to);
        }
    }
}

std::vector<Step> Cluster::PathFrom(size_t index) const {
    std::vector<Step> steps;
    if (distance[index] <= 0) return steps;
    size_t at = index;
    // Ends at a solved position: each distance d above 0 was set from a neighbour at d - 1, so the
    // scan finds one. From distance 3 the path has three steps.
    while (distance[at] > 0) {
        for (uint32_t e = edgeStart[at]; e < edgeStart[at + 1]; ++e) {
            const uint32_t to = edges[e];
            if (distance[to] == distance[at] - 1) {
                steps.push_back(Geometry::StepBetween(states[at], states[to]));
                at = to;
                break;
            }
        }
    }
    return steps;
}

// When nothing is solved, depth and all distances are -1, so every position competes and the
// smallest code wins.
size_t Cluster::Farthest() const {
    size_t best = 0;
    CanonicalCode bestCode{};
    bool any = false;
    for (size_t i = 0; i < states.size(); ++i) {
        if (distance[i] != depth) continue;
        const CanonicalCode code = geometry.Code(states[i]);
        if (!any || code < bestCode) {
            best = i;
            bestCode = code;
            any = true;
        }
    }
    return best;
}

CanonicalCode Cluster::Id() const {
    CanonicalCode id = geometry.Code(states[0]);
    for (size_t i = 1; i < states.size(); ++i) id = std::min(id, geometry.Code(states[i]));
    return id;
}

}  // namespace puzzles::block
