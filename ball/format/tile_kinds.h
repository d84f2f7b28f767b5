// The tile kinds and track sides of the ball game: the puzzle model's own, which the level
// records and the tiles name.
#pragma once

#include "puzzles/ball/position.h"

namespace ball {

// The tile behaviour is declared as `class Tile : public eng::Behaviour, public TileKinds`, so
// game code names these `Tile::Type` and `Tile::Path`; the level records use them without the
// engine. One type each, from the stored record to the model's rules: only Normal tiles move,
// None is an empty cell (no tile is made for it), and a side is where a piece of track ends.
struct TileKinds {
    using Type = puzzles::ball::Kind;
    using Path = puzzles::ball::Side;
};

}  // namespace ball
