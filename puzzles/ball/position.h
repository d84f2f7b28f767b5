// A position of the ball puzzle: the tile in each cell, the one-cell slide and the track trace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace puzzles::ball {

// The tile kinds, with the values (and the width) the level records use, so a record's kind is
// this kind whatever number it holds.
enum class Kind : int32_t { Start = 0, Goal = 1, Fixed = 2, Normal = 3, None = 4 };

// A side of a cell, with the values the level records use. Any other value steps right.
enum class Side : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct Offset {
    int dx = 0;
    int dy = 0;
    bool operator==(const Offset&) const = default;
};

// The one-cell step of a side: Up, Down and Left as named, every other value Right. The only
// table from sides to steps; everything else that turns one into the other asks it.
Offset StepOf(Side side);
// Two track ends meet exactly when their steps add up to nothing.
bool Opposite(Side a, Side b);

// One cell's content. Tiles of the same kind and sides are interchangeable.
struct Tile {
    Kind kind = Kind::None;
    std::vector<Side> sides;  // where its track ends; the start's first side is its exit

    bool empty() const { return kind == Kind::None; }
    bool operator==(const Tile&) const = default;
};

// One slide: the Normal tile at `from` moves one cell toward `toward`.
struct Slide {
    int from = 0;  // cell index y * size + x
    Side toward = Side::Up;
    bool operator==(const Slide&) const = default;
};

// What the trace from the start tile found.
struct Trace {
    std::vector<int> cells;  // cell indices in track order, from the start on
    bool complete = false;   // the track reached the goal tile
};

// A square board of size by size cells; cell (x, y) has index y * size + x, (0, 0) bottom left.
class Position {
public:
    explicit Position(int size = 4);

    int size() const { return size_; }
    int cellCount() const { return size_ * size_; }
    int Index(int x, int y) const { return y * size_ + x; }
    int X(int index) const { return index % size_; }
    int Y(int index) const { return index / size_; }
    bool Inside(int x, int y) const { return x >= 0 && x < size_ && y >= 0 && y < size_; }
    // The cell one step from `index` toward `side`, or -1 off the board.
    int Neighbour(int index, Side side) const;

    const Tile& at(int index) const { return cells_[static_cast<size_t>(index)]; }
    const Tile& at(int x, int y) const { return at(Index(x, y)); }
    void Set(int index, Tile tile) { cells_[static_cast<size_t>(index)] = std::move(tile); }
    void Set(int x, int y, Tile tile) { Set(Index(x, y), std::move(tile)); }

    // The start and goal cells (the last of their kind in index order, as the board keeps
    // them), or -1 when there is none.
    int start() const;
    int goal() const;

    // Whether a tile at `index` may step toward `side`: the target is on the board and empty.
    // The tile's kind is not looked at; only Normal tiles are ever slid.
    bool CanMove(int index, Side side) const;
    // Slides the Normal tile at slide.from; false (and nothing changed) when it may not move.
    bool Apply(Slide slide);
    // Every legal slide, by tile index and then side.
    std::vector<Slide> Moves() const;

    // Follows the track from the start tile: the start's first side is its exit; the next tile
    // is connected when one of its sides faces back, and its exit is its last side that does
    // not. A tile with no sides ends the trace unvisited; a tile that does not face back is
    // visited and ends it. Never takes more steps than there are cells, whatever the tiles.
    Trace TraceTrack() const;
    bool Complete() const { return TraceTrack().complete; }

    bool operator==(const Position&) const = default;

private:
    int size_;
    std::vector<Tile> cells_;
};

}  // namespace puzzles::ball
