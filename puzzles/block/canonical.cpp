// Order-free codes of positions.
#include "puzzles/block/canonical.h"

namespace puzzles::block {

// Puts each piece's kind into the three bits of its first cell, so list order matters only for
// index 0, the key block.
CanonicalCode Canonical(const std::vector<Piece>& pieces) {
    CanonicalCode code;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const uint64_t kind = KindOf(p, i == 0);
        const int cell = CellBit(p.x, p.y);
        // 21 fields of 3 bits fill 63 bits; another would straddle the word.
        if (cell < 21)
            code.low |= kind << (3 * cell);
        else
            code.high |= kind << (3 * (cell - 21));
    }
    return code;
}

}  // namespace puzzles::block
