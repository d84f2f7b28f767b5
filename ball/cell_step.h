// A side of a cell as the one-cell step the board's vectors carry (cells, moves, the ball's
// way), and a step back as its side; both through the model's one table of steps.
#pragma once

#include "ball/format/tile_kinds.h"
#include "engine/core/math.h"
#include "puzzles/ball/position.h"

namespace ball {

inline eng::Vec3 StepVector(TileKinds::Path side) {
    const puzzles::ball::Offset s = puzzles::ball::StepOf(side);
    return {static_cast<float>(s.dx), static_cast<float>(s.dy), 0};
}

// Right for anything that is not a one-cell step up, down or left.
inline TileKinds::Path SideOfStep(eng::Vec3 step) {
    return puzzles::ball::SideOf({static_cast<int>(step.x), static_cast<int>(step.y)});
}

}  // namespace ball
