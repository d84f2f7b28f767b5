// One landed tile move of the ball board's history: which tile, from which cell, to which cell.
#pragma once

#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace ball {

class Tile;

struct AMove {
    eng::Ref<Tile> tile;  // not owned: the board owns its tiles
    eng::Vec3 fromPosition;
    eng::Vec3 toPosition;
};

}  // namespace ball
