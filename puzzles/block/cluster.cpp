// Exploring clusters: forward to find every position, backward from the solved ones for distances.
#include "puzzles/block/cluster.h"

#include <algorithm>

#include "puzzles/slice.h"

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
void ClusterSearch::Start(const Board& board, size_t limit, Cluster& c) {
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
    nodeBase_ = 0;
    // Sized from the last search: the generator explores many clusters of similar size.
    index_.Reset(std::max<size_t>(lastSize_, 4096));
    c.states.reserve(lastSize_);
    if constexpr (kMoves) {
        // Room for more moves than a position has on average, so the list is not copied as it
        // grows; what is reserved and not written costs no memory.
        c.edges.reserve(16 * lastSize_);
        c.edgeStart.reserve(lastSize_ + 1);
    }
    if constexpr (kMoves) c.distance.reserve(lastSize_);
    queue_.clear();
    const Key start = g.Encode(board);
    index_.Insert(start, c.states);
    Add<kMoves>(c, start);
    nodes_.push_back(g.Start(start));
    if constexpr (kMoves) c.edgeStart.push_back(0);
    head_ = 0;
    limit_ = limit;
    phase_ = Phase::Forward;
}

template <bool kMoves>
void ClusterSearch::Add(Cluster& c, Key key) {
    if constexpr (kMoves) {
        const bool solved = Geometry::Solved(key);
        if (solved) queue_.push_back(static_cast<uint32_t>(c.states.size()));
        c.distance.push_back(solved ? 0 : -1);
    }
    c.states.push_back(key);
}

template <bool kMoves>
bool ClusterSearch::Forward(Cluster& c, size_t expansions) {
    const Geometry& g = c.geometry;
    const size_t limit = limit_;
    size_t head = head_;
    const size_t stop = SliceEnd(head, expansions);
    while (head < c.states.size()) {
        if (head == stop) {
            head_ = head;
            return false;
        }
        // Only the nodes from head on are read again: once most of the window is behind
        // head, it moves up, so the window holds about the frontier and not the whole cluster.
        if (const size_t behind = head - nodeBase_; behind >= 4096 && 2 * behind >= nodes_.size()) {
            nodes_.erase(nodes_.begin(), nodes_.begin() + static_cast<std::ptrdiff_t>(behind));
            nodeBase_ = head;
        }
        // A batch of positions has its moves listed, and their index slots asked of the cache,
        // before any is looked up: the look-ups then meet their slots in cache instead of
        // waiting on memory one after another. They are made in the order one position at a
        // time would make them, so the cluster comes out the same.
        const size_t end = std::min({c.states.size(), head + kBatch, stop});
        moves_.clear();
        movesEnd_.clear();
        for (size_t at = head; at < end; ++at) {
            g.ForEachMove(nodes_[at - nodeBase_], [&](Key child, int piece, int from, int to) {
                index_.Prefetch(child);
                moves_.push_back({child, static_cast<uint8_t>(piece), static_cast<uint8_t>(from),
                                  static_cast<uint8_t>(to)});
            });
            movesEnd_.push_back(static_cast<uint32_t>(moves_.size()));
        }
        size_t k = 0;
        for (size_t at = head; at < end; ++at) {
            ++c.expanded;
            const size_t parent = at - nodeBase_;
            for (; k < movesEnd_[at - head]; ++k) {
                const Move& m = moves_[k];
                const auto [to, added] = index_.Insert(m.key, c.states);
                if constexpr (kMoves) c.edges.push_back(to);
                if (!added) continue;
                Add<kMoves>(c, m.key);
                const Geometry::Node child = g.Child(nodes_[parent], m.piece, m.from, m.to);
                nodes_.push_back(child);
            }
            if constexpr (kMoves) c.edgeStart.push_back(static_cast<uint32_t>(c.edges.size()));
            if (limit && c.states.size() > limit) {
                c.truncated = true;
                c.distance.clear();
                lastSize_ = limit;
                phase_ = Phase::Done;
                return true;
            }
        }
        head = end;
    }
    head_ = head;
    return true;
}

void ClusterSearch::Positions(const Board& board, size_t limit, Cluster& c) {
    Start<false>(board, limit, c);
    Forward<false>(c, ~size_t{0});
    phase_ = Phase::Done;
    if (!c.truncated) lastSize_ = c.states.size();
}

void ClusterSearch::Explore(const Board& board, size_t limit, Cluster& c) {
    Begin(board, limit, c);
    Continue(c, ~size_t{0});
}

void ClusterSearch::Begin(const Board& board, size_t limit, Cluster& c) {
    Start<true>(board, limit, c);
}

bool ClusterSearch::Continue(Cluster& c, size_t expansions) {
    if (phase_ == Phase::Forward) {
        const size_t before = head_;
        if (!Forward<true>(c, expansions)) return false;
        if (phase_ == Phase::Done) return true;  // stopped at the limit
        StartBackward(c);
        expansions = expansions > head_ - before ? expansions - (head_ - before) : 0;
        if (expansions == 0) return false;
    }
    if (phase_ == Phase::Backward) return Backward(c, expansions);
    return true;
}

// The solved positions were queued as the forward search found them, in the order of states, so
// the backward search starts without a pass over the cluster.
void ClusterSearch::StartBackward(Cluster& c) {
    lastSize_ = c.states.size();
    if (!queue_.empty()) c.depth = 0;
    head_ = 0;
    phase_ = Phase::Backward;
}

bool ClusterSearch::Backward(Cluster& c, size_t expansions) {
    size_t head = head_;
    for (const size_t stop = SliceEnd(head, expansions); head < queue_.size(); ++head) {
        if (head == stop) {
            head_ = head;
            return false;
        }
        const uint32_t at = queue_[head];
        const int16_t next = static_cast<int16_t>(c.distance[at] + 1);
        for (uint32_t e = c.edgeStart[at]; e < c.edgeStart[at + 1]; ++e) {
            const uint32_t to = c.edges[e];
            if (c.distance[to] >= 0) continue;
            c.distance[to] = next;
            c.depth = next;
            queue_.push_back(to);
        }
    }
    head_ = head;
    phase_ = Phase::Done;
    return true;
}

std::vector<uint64_t> ClusterSearch::IndexSlots(const Cluster& c) {
    StateMap index(c.size());
    std::vector<Key> keys;
    keys.reserve(c.size());
    for (const Key key : c.states) {
        index.Insert(key, keys);
        keys.push_back(key);
    }
    return index.Slots();
}

int64_t Cluster::NextFrom(size_t index) const {
    if (distance[index] <= 0) return -1;
    for (uint32_t e = edgeStart[index]; e < edgeStart[index + 1]; ++e)
        if (distance[edges[e]] == distance[index] - 1) return edges[e];
    return -1;
}

std::vector<Step> Cluster::PathFrom(size_t index) const {
    std::vector<Step> steps;
    for (int64_t next = NextFrom(index); next >= 0; next = NextFrom(index)) {
        steps.push_back(Geometry::StepBetween(states[index], states[static_cast<size_t>(next)]));
        index = static_cast<size_t>(next);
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
