// Every position of a level with its distance to a solution, worked out once when the level
// opens, so the moves to go and an optimal next move from wherever the player stands are
// look-ups. The work runs all at once (a worker thread) or in slices (a browser's frames), or
// elsewhere (a browser's Web Worker), whose finished tables this map then takes in, a slice at a
// time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "puzzles/block/board.h"
#include "puzzles/block/cluster.h"
#include "puzzles/tables.h"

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

    size_t positions() const { return cluster_.truncated ? truncatedAt_ : cluster_.size(); }
    // What the finished map holds, in bytes (states, distances, moves and the index).
    size_t bytes() const;

    // Making the map in another process: the job that makes it there (nothing once work has
    // begun here), the finished map's tables (empty before it is finished), and the tables
    // taken in by a map not yet begun. Adopt checks the tables' shape at once (false, and the
    // map unchanged, when they are not this level's); Advance then copies them in slices and
    // checks every value, and a map whose tables turn out wrong works its own out instead
    // (rejected() says so). The same answers, bit for bit.
    static constexpr std::string_view kJobKind = "block";
    std::optional<Job> RemoteJob() const;
    // A job's input read back: the map of its start, or nothing for input that does not parse.
    static std::optional<std::vector<uint8_t>> TablesFor(std::string_view input);
    std::vector<uint8_t> Tables() const;
    bool Adopt(std::unique_ptr<TableSource> tables);
    bool rejected() const { return rejected_; }

private:
    std::optional<size_t> IndexOf(const Board& board) const;
    // One slice of taking tables in; true once they are all in.
    bool TakeIn(size_t expansions);
    void Reject();

    ClusterSearch search_;
    Cluster cluster_;
    std::optional<Board> start_;
    size_t most_ = kMostPositions;
    bool begun_ = false;  // the search has started here
    bool finished_ = false;
    bool rejected_ = false;
    size_t truncatedAt_ = 0;       // the positions counted when the search stopped at its limit
    TableReader adopted_;          // while taking tables in
    int section_ = -1;             // the section being taken in; -1 when none
    std::vector<uint64_t> slots_;  // the index's part being taken in
    std::span<uint64_t> room_;     // where the index goes
    size_t slotsTaken_ = 0, slotsFilled_ = 0;
};

}  // namespace puzzles::block
