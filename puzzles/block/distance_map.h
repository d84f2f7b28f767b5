// Every position of a level with its distance to a solution, worked out once when the level
// opens, so the moves to go and an optimal next move from wherever the player stands are
// look-ups. The work runs all at once (a worker thread) or in slices (a browser's frames).
#pragma once

#include <cstddef>
#include <optional>

#include "puzzles/block/board.h"
#include "puzzles/block/cluster.h"

namespace puzzles::block {

class DistanceMap {
public:
    // A cluster past this is not finished (tooLarge); the shipped levels stay far below it.
    static constexpr size_t kMostPositions = 1'000'000;
    // Every level's map makes room for this many positions at once, about the largest shipped
    // cluster's: growing by steps would copy and rehash, and costs a map half its time.
    static constexpr size_t kExpectedPositions = 150'000;

    explicit DistanceMap(const Board& start, size_t most = kMostPositions);
    // Starts over for another level, keeping the buffers of the last: a map kept for a whole
    // session makes its later levels' maps about twice as fast as a fresh one.
    void Restart(const Board& start, size_t most = kMostPositions);

    // Works through at most `expansions` more positions; true once finished.
    bool Advance(size_t expansions = ~size_t{0});
    bool finished() const { return finished_; }
    bool tooLarge() const { return finished_ && cluster_.truncated; }
    bool ready() const { return finished_ && !cluster_.truncated; }

    // The fewest moves from board to a solution (0 when solved, -1 when none can be reached);
    // nothing before ready or for a board that is not a position of this level.
    std::optional<int> MovesToGo(const Board& board) const;
    // The first move of an optimal solution from board; nothing when solved, unsolvable, not
    // ready or not of this level.
    std::optional<Step> NextStep(const Board& board) const;

    size_t positions() const { return cluster_.size(); }
    // What the finished map holds, in bytes (states, distances, moves and the index).
    size_t bytes() const;

private:
    std::optional<size_t> IndexOf(const Board& board) const;

    ClusterSearch search_;
    Cluster cluster_;
    bool finished_ = false;
};

}  // namespace puzzles::block
