// The tile kinds and track sides of the ball game, shared by the level records and the tiles.
#pragma once

#include <cstdint>

namespace ball {

// The tile behaviour is declared as `class Tile : public eng::Behaviour, public TileKinds`, so
// game code names these `Tile::Type` and `Tile::Path`; the level records use them without the
// engine.
struct TileKinds {
    // Only Normal tiles move; None is an empty cell (no tile is made for it).
    enum class Type : std::int32_t { Start = 0, Goal = 1, Fixed = 2, Normal = 3, None = 4 };
    // A side of a cell, where a piece of track ends.
    enum class Path : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
};

}  // namespace ball
