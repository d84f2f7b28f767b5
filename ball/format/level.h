// The stored ball level: its mode, size, target, cell contents and hint track.
#pragma once

#include <cstdint>
#include <vector>

#include "ball/format/tile_kinds.h"

namespace ball {

// A cell position or hint cell; only whole numbers occur and z is always 0.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// One cell's description. A missing type reads as an empty cell, like cells past the end of maps.
struct TileP {
    TileKinds::Type type = TileKinds::Type::None;
    // One side for the start and goal tiles, two for a straight or corner piece, none for a blank.
    std::vector<TileKinds::Path> paths;
    bool hasStar = false;
    friend bool operator==(const TileP&, const TileP&) = default;
};

struct Level {
    enum class LevelMode : std::int32_t { NoStar = 0, Star = 1 };

    LevelMode mode = LevelMode::NoStar;
    std::int32_t size = 4;
    // Moves for three stars in NoStar mode; 0 is no target.
    std::int32_t targetMove = 0;
    // Row by row from the bottom row: entry k is cell (k % size, k / size).
    std::vector<TileP> maps;
    // The solution track's cells from the start cell to the goal cell.
    std::vector<Vec3> hintPath;
    friend bool operator==(const Level&, const Level&) = default;
};

// The counts of worlds and of levels per world (static values, set once).
struct Const {
    Const() = delete;
    static inline const std::int32_t NUMWORLD = 5;
    static inline const std::int32_t NUMLEVEL = 120;
};

}  // namespace ball
