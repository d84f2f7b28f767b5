// The cluster of a layout: every position reachable from it, each with its distance to a solution.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzles/block/canonical.h"
#include "puzzles/block/geometry.h"
#include "puzzles/block/state_map.h"

namespace puzzles::block {

struct Cluster {
    Cluster() = default;
    explicit Cluster(const Board& board) : geometry(board) {}

    Geometry geometry;
    std::vector<Key> states;          // breadth-first order from the layout; states[0] is it
    std::vector<int16_t> distance;    // moves to the nearest solved position; -1 when none
    std::vector<uint32_t> edgeStart;  // moves of state i: edges[edgeStart[i] .. edgeStart[i+1])
    std::vector<uint32_t> edges;      // positions in states
    int depth = -1;                   // the largest distance; -1 when no position is solved
    bool truncated = false;           // the search stopped at its limit: only states is filled
    size_t expanded = 0;              // expansions of both searches together

    size_t size() const { return states.size(); }
    Board BoardAt(size_t index) const { return geometry.Decode(states[index]); }
    // An optimal solution from the position at index (empty when it is solved or unsolvable).
    std::vector<Step> PathFrom(size_t index) const;
    // The position one move nearer a solution: the first such move in move order, or -1 when
    // the position at index is solved or unsolvable.
    int64_t NextFrom(size_t index) const;
    // The farthest position from a solution; among equals, the one with the smallest code.
    size_t Farthest() const;
    // The same for every layout of the cluster: the smallest code of all its positions.
    CanonicalCode Id() const;
};

// Keeps its buffers between searches.
class ClusterSearch {
public:
    // Every position reachable from board, then the distances by one backward search that starts
    // from all solved positions at once.
    // With a limit, a cluster of more positions is not finished: it comes back truncated.
    Cluster Explore(const Board& board, size_t limit = 0);
    // The same into c, whose buffers are reused (a search per step of a climb allocates little).
    void Explore(const Board& board, size_t limit, Cluster& c);
    // Only the positions, in the same order as Explore finds them: no moves, no distances
    // (distance stays empty and depth -1). For a cluster whose depth is known already.
    void Positions(const Board& board, size_t limit, Cluster& c);

    // Explore in slices, for a caller that cannot wait for a whole cluster: Begin, then
    // Continue until it answers true. The cluster comes out as Explore makes it.
    void Begin(const Board& board, size_t limit, Cluster& c);
    // Works through at most `expansions` more positions (of either search); true once done.
    bool Continue(Cluster& c, size_t expansions);
    // Sizes the buffers of the next search for about this many positions (later searches size
    // themselves from the last).
    void Expect(size_t positions) { lastSize_ = positions; }
    // The place of a position's key in the states of the cluster this search explored last.
    uint32_t Find(Key key, const Cluster& c) const { return index_.Find(key, c.states); }
    static constexpr uint32_t kMissing = StateMap::kMissing;
    size_t indexBytes() const { return index_.bytes(); }
    // The index of c's positions as a fresh search sized for them would build it (a finished
    // cluster's, made smaller to be sent elsewhere); and one such index taken over, a part at a
    // time, for a cluster that arrived whole in place of a search (StateMap::Room).
    static std::vector<uint64_t> IndexSlots(const Cluster& c);
    StateMap& adoptedIndex() {
        phase_ = Phase::Done;
        return index_;
    }

private:
    enum class Phase { Forward, Backward, Done };
    // Breadth-first from board; with kMoves, the moves between positions are listed too.
    template <bool kMoves>
    void Start(const Board& board, size_t limit, Cluster& c);
    // Goes on with the breadth-first search; true when it has finished or stopped at its limit.
    template <bool kMoves>
    bool Forward(Cluster& c, size_t expansions);
    // Appends a position found; with kMoves, its distance as far as known (0 solved, else -1)
    // and, when solved, a place in the queue the backward search starts from.
    template <bool kMoves>
    void Add(Cluster& c, Key key);
    // Backward from every solved position at once, over the moves found.
    void StartBackward(Cluster& c);
    bool Backward(Cluster& c, size_t expansions);

    StateMap index_;                     // key -> position in the cluster's states
    size_t lastSize_ = 0;                // the previous cluster's size, to size the next
    std::vector<Geometry::Node> nodes_;  // of states nodeBase_ on, in the same order
    size_t nodeBase_ = 0;
    // A move listed while a batch of positions is, looked up after it.
    struct Move {
        Key key;
        uint8_t piece, from, to;
    };
    static constexpr size_t kBatch = 16;  // positions listed before their moves are looked up
    std::vector<Move> moves_;
    std::vector<uint32_t> movesEnd_;  // where each position's moves end in moves_
    std::vector<uint32_t> queue_;     // of the backward search; the solved ones from the start
    Phase phase_ = Phase::Done;
    size_t head_ = 0;  // the next position to expand in the current phase
    size_t limit_ = 0;
};

}  // namespace puzzles::block
