// The fixed part of a position (which piece lies on which line) and positions packed as 64-bit
// keys.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "puzzles/block/board.h"
#include "puzzles/block/canonical.h"

namespace puzzles::block {

// A position packed as 3 bits of offset per piece, piece i at bits 3i to 3i + 2.
using Key = uint64_t;

// For a line of 6 cells (bit k = cell k occupied), a piece of length 2 or 3 whose first cell is at
// p: the lowest reachable offset in the low nibble, the highest in the high nibble.
struct ReachTable {
    std::array<std::array<std::array<uint8_t, 64>, kSize>, 2> entry{};

    constexpr ReachTable() {
        for (int len = 2; len <= 3; ++len)
            for (int p = 0; p + len <= kSize; ++p)
                for (int bits = 0; bits < 64; ++bits) {
                    int lo = p;
                    while (lo > 0 && !(bits >> (lo - 1) & 1)) --lo;
                    int hi = p;
                    while (hi + len < kSize && !(bits >> (hi + len) & 1)) ++hi;
                    entry[len - 2][p][bits] = static_cast<uint8_t>(lo | hi << 4);
                }
    }
};

inline constexpr ReachTable kReach{};

// For a line of 6 cells (bit k = cell k), a piece of length 2 or 3 at offset p: bit q set for
// every other offset q whose slide from p passes over one of the cells.
struct PassTable {
    std::array<std::array<std::array<uint8_t, 64>, kSize>, 2> entry{};

    constexpr PassTable() {
        for (int len = 2; len <= 3; ++len)
            for (int p = 0; p + len <= kSize; ++p)
                for (int bits = 0; bits < 64; ++bits)
                    for (int q = 0; q + len <= kSize; ++q) {
                        const int first = p < q ? p : q;
                        const int last = (p < q ? q : p) + len;
                        if (q != p && (bits & ((1 << last) - (1 << first))))
                            entry[len - 2][p][bits] |= static_cast<uint8_t>(1 << q);
                    }
    }
};

inline constexpr PassTable kPass{};

// Everything about a board's pieces that sliding does not change, with occupancy masks per offset
// both row-major (bit y*6+x) and column-major (bit x*6+y), so any line reads as 6 adjacent bits.
class Geometry {
public:
    Geometry() = default;  // no pieces
    explicit Geometry(const Board& board);

    int count() const { return count_; }
    Key Encode(const Board& board) const;
    Board Decode(Key key) const;
    std::vector<Piece> Pieces(Key key) const;

    static int Offset(Key key, int piece) { return static_cast<int>(key >> (3 * piece) & 7); }
    static bool Solved(Key key) { return Offset(key, 0) == kKeyGoal; }
    // The one-move step that leads from one key to the other (they differ in one piece).
    static Step StepBetween(Key from, Key to);

    // The order-free code of the position (see canonical.h), without building the pieces.
    CanonicalCode Code(Key key) const {
        CanonicalCode code;
        for (int i = 0; i < count_; ++i) {
            const int cell = startCell_[i][Offset(key, i)];
            if (cell < 21)
                code.low |= uint64_t{kind_[i]} << (3 * cell);
            else
                code.high |= uint64_t{kind_[i]} << (3 * (cell - 21));
        }
        return code;
    }

    uint64_t RowMajor(Key key) const {
        uint64_t occ = 0;
        for (int i = 0; i < count_; ++i) occ |= row_[i][Offset(key, i)];
        return occ;
    }

    // Occupied cells, row-major (bit y*6+x) and column-major (bit x*6+y).
    struct Occupancy {
        uint64_t rows = 0;
        uint64_t cols = 0;
    };

    Occupancy Occupy(Key key) const {
        Occupancy occ;
        for (int i = 0; i < count_; ++i) {
            const int p = Offset(key, i);
            occ.rows |= row_[i][p];
            occ.cols |= col_[i][p];
        }
        return occ;
    }

    // The occupancy after piece moves from offset `from` to offset `to`.
    Occupancy Moved(Occupancy occ, int piece, int from, int to) const {
        occ.rows ^= row_[piece][from] ^ row_[piece][to];
        occ.cols ^= col_[piece][from] ^ col_[piece][to];
        return occ;
    }

    // What a search keeps per position so that expanding it reads no table: the key, the
    // occupancy and every piece's reach (low nibble lowest offset, high nibble highest), with a
    // bit per piece that can move at all.
    struct Node {
        Key key = 0;
        Occupancy occ;
        std::array<uint8_t, kMaxPieces> reach{};
        uint32_t movable = 0;
    };

    Node Start(Key key) const {
        Node node{key, Occupy(key), {}, 0};
        for (int i = 0; i < count_; ++i) Refresh(node, i);
        return node;
    }

    // The node after piece moves from `from` to `to`. Only the pieces whose line crosses a cell
    // the move changed can reach differently, so only those are read again.
    void Child(const Node& parent, int piece, int from, int to, Node& node) const {
        node = parent;
        node.key = (parent.key & ~(Key{7} << (3 * piece))) | Key(to) << (3 * piece);
        node.occ = Moved(parent.occ, piece, from, to);
        for (uint32_t touched = touched_[piece][from][to]; touched; touched &= touched - 1)
            Refresh(node, std::countr_zero(touched));
    }
    Node Child(const Node& parent, int piece, int from, int to) const {
        Node node;
        Child(parent, piece, from, to, node);
        return node;
    }

    // The cells a move passes over, both ends included.
    Occupancy Sweep(int piece, int from, int to) const { return sweep_[piece][from][to]; }
    // The offsets piece can slide to from offset p that pass over one of cells (bit q for q).
    uint32_t Passing(int piece, int p, Occupancy cells) const {
        const uint64_t line = vertical_[piece] ? cells.cols : cells.rows;
        const unsigned bits = static_cast<unsigned>(line >> shift_[piece]) & 63u;
        return kPass.entry[lengthIndex_[piece]][p][bits];
    }
    // The pieces whose line meets those cells, the moving piece's own line included. A move of
    // any other piece shares no cell with this one, so the two can be made in either order.
    uint32_t Crossing(int piece, int from, int to) const { return crossing_[piece][from][to]; }

    // Calls visit(child, piece, from, to) for every whole-slide move from node.
    //
    // skip holds a bit for each piece whose moves are not wanted.
    template <class Visit>
    void ForEachMove(const Node& node, Visit&& visit, uint32_t skip = 0) const {
        uint32_t movable = node.movable & ~skip;
        while (movable) {
            const int i = std::countr_zero(movable);
            movable &= movable - 1;
            const int p = Offset(node.key, i);
            const int lo = node.reach[i] & 15;
            const int hi = node.reach[i] >> 4;
            const Key base = node.key & ~(Key{7} << (3 * i));
            for (int q = lo; q < p; ++q) visit(base | Key(q) << (3 * i), i, p, q);
            for (int q = p + 1; q <= hi; ++q) visit(base | Key(q) << (3 * i), i, p, q);
        }
    }

    template <class Visit>
    void ForEachMove(Key key, Visit&& visit) const {
        ForEachMove(Start(key), visit);
    }

private:
    void Refresh(Node& node, int i) const {
        const uint64_t line = vertical_[i] ? node.occ.cols : node.occ.rows;
        const unsigned bits = static_cast<unsigned>(line >> shift_[i]) & 63u;
        const uint8_t r = kReach.entry[lengthIndex_[i]][Offset(node.key, i)][bits];
        node.reach[i] = r;
        const uint32_t bit = uint32_t{1} << i;
        node.movable = (node.movable & ~bit) | ((r & 15u) != (r >> 4) ? bit : 0u);
    }

    int count_ = 0;
    std::array<std::array<uint64_t, kSize>, kMaxPieces> row_{};
    std::array<std::array<uint64_t, kSize>, kMaxPieces> col_{};
    std::array<uint8_t, kMaxPieces> vertical_{};
    std::array<uint8_t, kMaxPieces> lengthIndex_{};
    std::array<uint8_t, kMaxPieces> shift_{};  // 6 * line: where the piece's line starts
    std::array<uint8_t, kMaxPieces> line_{};
    std::array<uint8_t, kMaxPieces> kind_{};
    std::array<std::array<uint8_t, kSize>, kMaxPieces> startCell_{};
    // Pieces whose reach a move of piece i from one offset to another can change: those on i's
    // own line and those lying across the cells between the two places.
    std::array<std::array<std::array<uint32_t, kSize>, kSize>, kMaxPieces> touched_{};
    std::array<std::array<std::array<Occupancy, kSize>, kSize>, kMaxPieces> sweep_{};
    std::array<std::array<std::array<uint32_t, kSize>, kSize>, kMaxPieces> crossing_{};
};

}  // namespace puzzles::block
