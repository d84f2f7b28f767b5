// The solver's compact form of a position: only the cells whose content can change, packed
// into one 128-bit key, with tile shapes merged when the trace cannot tell them apart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/ball/position.h"

namespace puzzles::ball {

__extension__ typedef unsigned __int128 Key;

// What a tile does to a trace arriving with a given exit: the new exit, or kStops.
inline constexpr int8_t kStops = -1;
using Passage = std::array<int8_t, 4>;

class Layout {
public:
    // Fails (with a reason) when the movable cells do not fit in one key.
    static std::optional<Layout> Make(const Position& position, std::string* error = nullptr);

    int cellCount() const { return static_cast<int>(neighbour_.size()); }
    int slots() const { return static_cast<int>(slotCell_.size()); }       // movable cells
    int shapes() const { return static_cast<int>(shapePassage_.size()); }  // 0 is the hole
    int slotCell(int slot) const { return slotCell_[static_cast<size_t>(slot)]; }
    int cellSlot(int cell) const { return cellSlot_[static_cast<size_t>(cell)]; }
    // The cell beside `cell` toward side 0-3, or -1 off the board.
    int neighbour(int cell, int side) const {
        return neighbour_[static_cast<size_t>(cell)][static_cast<size_t>(side)];
    }
    // Slots next to a slot (movable neighbours only), -1 padded.
    const std::array<int8_t, 4>& slotNeighbours(int slot) const {
        return slotNeighbours_[static_cast<size_t>(slot)];
    }
    const Passage& shapePassage(int shape) const {
        return shapePassage_[static_cast<size_t>(shape)];
    }
    // For a cell that never changes: what its tile does to a trace (kStops everywhere if empty).
    const Passage& fixedPassage(int cell) const { return fixedPassage_[static_cast<size_t>(cell)]; }
    int start() const { return start_; }
    int startExit() const { return startExit_; }  // kStops when the start has no side
    int goal() const { return goal_; }

    int keyBits() const { return slots() * bits_; }  // how many low bits of a key are used
    int Value(Key key, int slot) const {
        return static_cast<int>(BitsAt(key, slot * bits_)) & mask_;
    }
    Key Field(int slot, int value) const {
        return Placed(static_cast<uint64_t>(value), slot * bits_);
    }
    // The key after the tile in slot `from` slides into the hole in slot `to`.
    Key Moved(Key key, int from, int to) const {
        const auto v = static_cast<uint64_t>(Value(key, from));
        return key - Placed(v, from * bits_) + Placed(v, to * bits_);
    }

    // The key of a position with the same fixed cells and tile shapes (slid around); nothing
    // for a position holding a shape this layout does not know.
    std::optional<Key> Encode(const Position& position) const;
    // The position of a key: the fixed cells as given, each movable cell holding the first tile
    // of its shape in the position the layout was made from.
    Position Decode(Key key) const;
    // Whether the trace of the position with this key reaches the goal.
    bool Complete(Key key) const { return Follows(key, nullptr); }
    // Whether it is complete along exactly these cells (start and goal included); with no
    // cells given, along any.
    bool Follows(Key key, const std::vector<int>* cells) const;

private:
    Layout() = default;

    // Shifts done on the key's 64-bit halves: the browser's build makes a 128-bit shift by a
    // variable amount a library call, and these run several times for every position searched.
    // The 64 bits of key from bit `at` (0-127) up.
    static uint64_t BitsAt(Key key, int at) {
        const auto lo = static_cast<uint64_t>(key), hi = static_cast<uint64_t>(key >> 64);
        if (at >= 64) return hi >> (at - 64);
        return at == 0 ? lo : lo >> at | hi << (64 - at);
    }
    // value << at, for a value of at most 64 bits of which none pass bit 127.
    static Key Placed(uint64_t value, int at) {
        if (at >= 64) return static_cast<Key>(value << (at - 64)) << 64;
        const uint64_t hi = at == 0 ? 0 : value >> (64 - at);
        return static_cast<Key>(hi) << 64 | static_cast<Key>(value << at);
    }

    std::vector<std::array<int, 4>> neighbour_;
    std::vector<int> cellSlot_;  // -1 for cells that never change
    std::vector<int> slotCell_;
    std::vector<std::array<int8_t, 4>> slotNeighbours_;
    std::vector<Passage> fixedPassage_;
    std::vector<Passage> shapePassage_;  // by shape; shape 0 is the empty cell
    std::vector<Tile> shapeTile_;        // the first tile of each shape
    Position fixed_;                     // the position made from, movable cells emptied
    int start_ = -1;
    int startExit_ = kStops;
    int goal_ = -1;
    int bits_ = 1;
    int mask_ = 1;
};

// What a tile does to a trace arriving with exit `out` (0-3): the side it leaves through
// (0-3) when one of its sides faces back, else kStops.
Passage PassageOf(const Tile& tile);

}  // namespace puzzles::ball
