// The optimal solver: a breadth-first search over whole-slide moves until the key block exits.
#pragma once

#include <vector>

#include "puzzles/block/board.h"
#include "puzzles/block/geometry.h"
#include "puzzles/block/key_set.h"

namespace puzzles::block {

struct Solution {
    bool solvable = false;
    // The moves, first first; the last slides the key block to the exit (x = 4).
    std::vector<Step> steps;
    size_t expanded = 0;  // positions whose moves were generated
};

// Keeps its buffers between searches, so solving many boards allocates little.
class Solver {
public:
    Solution Solve(const Board& board);
    // The same search, also listing in probes every key it looks up in its visited set, in its
    // order: what a bare hash set would have to do for the same answer.
    Solution Solve(const Board& board, std::vector<Key>& probes);

private:
    template <class Probe>
    Solution Search(const Board& board, const Probe& probe);

    struct Node {
        Geometry::Node at;
        uint32_t parent;
        int32_t moved;              // the piece whose slide reached this position (-1 at the start)
        uint32_t skip;              // pieces none of whose slides from here can lead anywhere new
        Geometry::Occupancy swept;  // the cells that slide passed over
    };
    // A move found while a batch is listed, looked up after it.
    struct Move {
        Key key;
        uint32_t parent;
        uint8_t piece, from, to;
    };
    // Positions listed before their moves are looked up: enough for the look-ups' cache misses
    // to overlap, few enough that the slots stay in cache until they are read.
    static constexpr size_t kBatch = 16;
    // Each piece has at most 4 other places on its line.
    static constexpr size_t kMaxChildren = 4 * kMaxPieces;
    KeySet seen_;
    std::vector<Node> nodes_;  // breadth-first order: the queue and the tree of parents at once
    std::vector<Move> moves_;
};

inline Solution Solve(const Board& board) { return Solver().Solve(board); }

}  // namespace puzzles::block
