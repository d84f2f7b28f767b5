// Building a board's fixed geometry and packing positions into keys.
#include "puzzles/block/geometry.h"

#include <algorithm>

namespace puzzles::block {

// Works out per piece and offset the cell masks and affected-piece sets that a search then reads
// as look-ups, and turns boards into keys and back. A key holds offsets only, so lines, lengths
// and directions come from these tables when a position is rebuilt. Piece i is the board's i-th
// piece throughout, so a key can be read only with a geometry whose pieces stand in the same
// order.
Geometry::Geometry(const Board& board) : count_(board.size()) {
    for (int i = 0; i < count_; ++i) {
        const Piece& piece = board.pieces()[static_cast<size_t>(i)];
        vertical_[i] = piece.horizontal ? 0 : 1;
        lengthIndex_[i] = static_cast<uint8_t>(piece.length - 2);
        line_[i] = static_cast<uint8_t>(piece.line());
        shift_[i] = static_cast<uint8_t>(kSize * piece.line());
        kind_[i] = KindOf(piece, i == 0);
        for (int p = 0; p + piece.length <= kSize; ++p) {
            startCell_[i][p] = static_cast<uint8_t>(piece.horizontal ? CellBit(p, piece.line())
                                                                     : CellBit(piece.line(), p));
            for (int k = 0; k < piece.length; ++k) {
                const int along = p + k;
                const int x = piece.horizontal ? along : piece.line();
                const int y = piece.horizontal ? piece.line() : along;
                row_[i][p] |= uint64_t{1} << (y * kSize + x);
                col_[i][p] |= uint64_t{1} << (x * kSize + y);
            }
        }
    }
    // Pieces lying along each row (horizontal) and each column (vertical).
    std::array<uint32_t, kSize> alongRow{}, alongCol{};
    for (int i = 0; i < count_; ++i)
        (vertical_[i] ? alongCol : alongRow)[line_[i]] |= uint32_t{1} << i;
    // Needs the line sets of all pieces, so it cannot be merged into the loop above.
    for (int i = 0; i < count_; ++i) {
        const int len = lengthIndex_[i] + 2;
        for (int from = 0; from + len <= kSize; ++from)
            for (int to = 0; to + len <= kSize; ++to) {
                // Only cells that change hands matter: those the piece leaves or enters. Cells
                // it merely passes over are free before and after.
                uint32_t t = (vertical_[i] ? alongCol : alongRow)[line_[i]];
                // A piece of length 2 going from 0 to 3 leaves cells 0 and 1 and enters 3 and 4,
                // so lines across cell 2 are not in touched_, though crossing_ below has them.
                for (int c = 0; c < kSize; ++c) {
                    const bool before = c >= from && c < from + len;
                    const bool after = c >= to && c < to + len;
                    if (before != after) t |= (vertical_[i] ? alongRow : alongCol)[c];
                }
                touched_[i][from][to] = t;
                uint32_t crossing = (vertical_[i] ? alongCol : alongRow)[line_[i]];
                for (int c = std::min(from, to); c < std::max(from, to) + len; ++c)
                    crossing |= (vertical_[i] ? alongRow : alongCol)[c];
                crossing_[i][from][to] = crossing;
                Occupancy& sweep = sweep_[i][from][to];
                for (int c = std::min(from, to); c <= std::max(from, to); ++c) {
                    sweep.rows |= row_[i][c];
                    sweep.cols |= col_[i][c];
                }
            }
    }
}

// Offsets 1, 4, 2 give 1 + 4 * 8 + 2 * 64 = 161. The cast to Key comes before the shift, which
// passes 32 bits from piece 11 on.
Key Geometry::Encode(const Board& board) const {
    Key key = 0;
    for (int i = 0; i < count_; ++i)
        key |= Key(board.pieces()[static_cast<size_t>(i)].offset()) << (3 * i);
    return key;
}

std::vector<Piece> Geometry::Pieces(Key key) const {
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<size_t>(count_));
    for (int i = 0; i < count_; ++i) {
        Piece p;
        p.horizontal = vertical_[i] == 0;
        p.length = lengthIndex_[i] + 2;
        (p.horizontal ? p.x : p.y) = Offset(key, i);
        (p.horizontal ? p.y : p.x) = line_[i];
        pieces.push_back(p);
    }
    return pieces;
}

// The key must describe a layout that Make accepts, since the result is dereferenced at once.
Board Geometry::Decode(Key key) const { return *Board::Make(Pieces(key)); }

// The keys must differ, or the scan finds no set bits to stop at. From 161 to 33 the difference is
// 128, in bits 6 to 8, so piece 2 moves by 0 - 2 = -2.
Step Geometry::StepBetween(Key from, Key to) {
    const Key diff = from ^ to;
    int piece = 0;
    while (!(diff >> (3 * piece) & 7)) ++piece;
    return {piece, Offset(to, piece) - Offset(from, piece)};
}

}  // namespace puzzles::block
