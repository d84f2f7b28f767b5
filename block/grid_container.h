// One row of the board's occupancy grid: a slot per column, holding the cell object on it.
#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/tracked.h"

namespace block {

struct GridContainer {
    std::array<eng::Ref<eng::GameObject>, 6> grids;  // index = column; empty = free cell
};

}  // namespace block
