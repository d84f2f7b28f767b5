// The cells of a ball board and the tiles in them: the table from cell to tile and the puzzle
// position it stands for, kept in step. The play board and the editor board each keep one and
// answer their tiles through it; the rules themselves are the position's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "ball/format/level.h"
#include "ball/tile.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "puzzles/ball/position.h"

namespace ball {

class TileGrid {
public:
    // A cell as the table's key.
    using CellKey = std::pair<std::int32_t, std::int32_t>;
    static CellKey Key(eng::Vec3 cell);
    // A level shows three stars at most: the first three in map order.
    static constexpr int kMaxStars = 3;

    // Makes the tile object for a cell from its record, or answers null; the tile's p is the
    // record, or the maker's own copy of it.
    using MakeTile = std::function<Tile*(eng::Vec3 cell, TileP& record)>;
    // Puts a star pickup on a tile whose record has one.
    using MakeStar = std::function<void(Tile& tile)>;

    std::map<CellKey, eng::Ref<Tile>> tiles;
    std::int32_t size = 4;  // changed only by Reset and Place
    eng::Ref<Tile> startTile, goalTile;
    int numStarLoaded = 0;  // stars placed on tiles so far

    // An empty board of size cells a side.
    void Reset(std::int32_t size);
    // An empty board of the level's size, then a tile for every cell that is not None, row by
    // row from the bottom. A star flag past the third is cleared in the tile's record and gets
    // no star.
    void Place(Level& level, const MakeTile& makeTile, const MakeStar& makeStar);

    Tile* At(eng::Vec3 cell) const;
    // Whether the tile may step one cell toward the side: onto the board and into an empty cell.
    // Its kind is not looked at; the tile itself refuses unless it is Normal.
    bool CanSlide(const Tile& tile, TileKinds::Path side) const;
    // The tile now belongs in cell: its entry and its position move there (not on screen).
    void Slide(Tile& tile, eng::Vec3 cell);
    // Enters a tile in its position's cell, or takes a new record of a tile already there.
    void Put(Tile& tile);
    // Takes the tile off the board (forgotten as start or goal tile too).
    void Remove(const Tile& tile);

    // The trace from the start tile over the cells as they are in the table.
    struct Traced {
        std::vector<eng::Vec3> cells;       // every traced cell, from the start on
        std::vector<eng::Ref<Tile>> tiles;  // their tiles
        bool complete = false;              // the track reached the goal tile
    };
    Traced Trace() const;
    // The cells as maps entries, row by row from the bottom; empty cells are None records.
    std::vector<TileP> Maps() const;
    // The position the table stands for.
    const puzzles::ball::Position& model() const { return model_; }

private:
    eng::Vec3 CellOf(int index) const;
    puzzles::ball::Position model_;
};

}  // namespace ball
