// A code for a position that does not depend on the order the pieces are listed in.
#pragma once

#include <compare>
#include <cstdint>

#include "puzzles/block/board.h"

namespace puzzles::block {

// Per cell, 3 bits naming what starts there: 0 nothing, 1 the key block, 2 and 3 horizontal
// pieces of 2 and 3 cells, 4 and 5 vertical ones. Cells 0 to 20 go in low, 21 to 35 in high.
struct CanonicalCode {
    uint64_t high = 0;
    uint64_t low = 0;
    auto operator<=>(const CanonicalCode&) const = default;
};

// The 3-bit kind above of a piece; key says it is the key block.
inline uint8_t KindOf(const Piece& p, bool key) {
    return static_cast<uint8_t>(key ? 1 : (p.horizontal ? 2 : 4) + p.length - 2);
}

CanonicalCode Canonical(const std::vector<Piece>& pieces);
inline CanonicalCode Canonical(const Board& board) { return Canonical(board.pieces()); }

}  // namespace puzzles::block
