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
        uint16_t bound;                         // the lower bound at this node (best first)
        uint8_t holes[2] = {kNoSlot, kNoSlot};  // the empty slots (breadth first)
        uint8_t landed = kNoSlot;               // where the last slide put its tile
        uint8_t left = kNoSlot;                 // and the slot that tile left
    };
    template <class Probe>
    Solution Search(const Position& position, const SolverOptions& options, const Probe& probe);
    void Finish(const Position& position, const Layout& layout, uint32_t last,
                Solution& solution) const;
    template <class Probe>
    bool BreadthFirst(const Layout& layout, Key start, const SolverOptions& options,
                      Solution& solution, uint32_t& last, const Probe& probe);
    bool BestFirst(const Layout& layout, Key start, const SolverOptions& options,
                   Solution& solution, uint32_t& last);

    std::vector<Node> nodes_;
    KeyIndex index_;  // best first: a key's node, to reopen it
    KeySet seen_;     // breadth first: only whether a key was met
};

inline Solution Solve(const Position& position, const SolverOptions& options = {}) {
    return Solver().Solve(position, options);
}

}  // namespace puzzles::ball
