// The optimal solver: the fewest slides from a position to any layout whose track is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzles/ball/key_index.h"
#include "puzzles/ball/key_set.h"
#include "puzzles/ball/layout.h"
#include "puzzles/ball/position.h"

namespace puzzles::ball {

struct Solution {
    enum class Status { Solved, Unsolvable, GaveUp, TooLarge };
    Status status = Status::Unsolvable;
    std::vector<Slide> slides;  // an optimal sequence, first first
    Trace track;                // the complete track of the layout the slides end in
    size_t expanded = 0;        // positions whose slides were generated
    bool solved() const { return status == Status::Solved; }
    int moves() const { return static_cast<int>(slides.size()); }
};

struct SolverOptions {
    // Guide the search with a lower bound on the slides still needed (A*); without it the
    // search is breadth first. Both answers are optimal. On the shipped levels, deep
    // searches in small components, the bound prunes too little to pay for itself (breadth
    // first is about three times faster); it wins on wide boards with short solutions.
    bool bounded = false;
    size_t mostNodes = 0;  // give up past this many stored positions (0: never)
    // When given, only a layout whose track runs along exactly these cells counts as solved
    // (how a stored hint is re-proven optimal).
    const std::vector<int>* track = nullptr;
};

// Keeps its buffers between searches, so solving many positions allocates little.
class Solver {
public:
    Solution Solve(const Position& position, const SolverOptions& options = {});
    // The same search, also listing in probes every key the breadth-first search looks up in its
    // visited set, in its order: what a bare hash set would have to do for the same answer.
    Solution Solve(const Position& position, const SolverOptions& options,
                   std::vector<Key>& probes);

private:
    static constexpr uint8_t kNoSlot = 0xFF;
    struct Node {
        Key key;
        uint32_t parent;
        uint16_t depth;
        uint16_t bound;  // the lower bound at this node (best first)
    };
    template <class Probe>
    Solution Search(const Position& position, const SolverOptions& options, const Probe& probe);
    // A breadth-first node: the key in two halves, so the node packs into 24 bytes (the queue
    // is the largest thing the search writes), and no depth (the order gives it).
    struct Queued {
        Queued(Key k, uint32_t from)
            : low(static_cast<uint64_t>(k)), high(static_cast<uint64_t>(k >> 64)), parent(from) {}
        Key key() const { return Key{high} << 64 | low; }
        uint64_t low;
        uint64_t high;
        uint32_t parent;
        uint8_t holes[2] = {kNoSlot, kNoSlot};  // the empty slots
        uint8_t landed = kNoSlot;               // where the last slide put its tile
        uint8_t left = kNoSlot;                 // and the slot that tile left
    };
    // The slides along path, a chain of keys from the position's own, and the track they end in.
    static void Finish(const Position& position, const Layout& layout, const std::vector<Key>& path,
                       Solution& solution);
    template <class Probe>
    bool BreadthFirst(const Layout& layout, Key start, const SolverOptions& options,
                      Solution& solution, std::vector<Key>& path, const Probe& probe);
    bool BestFirst(const Layout& layout, Key start, const SolverOptions& options,
                   Solution& solution, std::vector<Key>& path);

    std::vector<Node> nodes_;    // best first
    KeyIndex index_;             // best first: a key's node, to reopen it
    std::vector<Queued> queue_;  // breadth first: the queue and the tree of parents at once
    KeySet seen_;                // breadth first: only whether a key was met
};

inline Solution Solve(const Position& position, const SolverOptions& options = {}) {
    return Solver().Solve(position, options);
}

}  // namespace puzzles::ball
