// The clusters a climb explored lately, each recognised again from any of its positions, so a
// change that lands in one of them needs no second search.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>

#include "puzzles/block/cluster.h"
#include "puzzles/block/key_set.h"

namespace puzzles::block {

class ClusterMemo {
public:
    // Remembers clusters of at most mostPositions positions in all; the least recently met are
    // forgotten first.
    explicit ClusterMemo(size_t mostPositions = size_t{1} << 20) : most_(mostPositions) {}

    struct Known {
        int depth = -1;  // as Cluster::depth
        size_t size = 0;
    };

    // The remembered cluster that holds board, if any.
    std::optional<Known> Find(const Board& board);
    // Remembers a finished cluster (a truncated one is not kept).
    void Add(const Cluster& c);
    void Clear();

private:
    // The pieces of a position sorted by kind, line and offset. Pieces of one kind on one line
    // cannot pass each other, so in every position of a cluster they keep their order: the n-th
    // of the sorted list is always the same piece of the cluster's geometry.
    struct Arrangement {
        int count = 0;
        std::array<uint8_t, kMaxPieces> shape{};  // kind << 3 | line, sorted
        std::array<uint8_t, kMaxPieces> piece{};  // the piece's index in its board
        std::array<uint8_t, kMaxPieces> offset{};
        bool SameShape(const Arrangement& o) const { return count == o.count && shape == o.shape; }
    };
    static Arrangement Arrange(const Board& board);

    struct Entry {
        Arrangement start;  // of the cluster's first position, in its geometry's piece order
        KeySet keys;
        Known known;
    };

    size_t most_;
    size_t held_ = 0;           // positions of every entry together
    std::list<Entry> entries_;  // most recently met first
};

}  // namespace puzzles::block
