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
    using Path = TileKinds::Path;
    for (Path side : {Path::Up, Path::Down, Path::Left}) {
        const eng::Vec3 v = StepVector(side);
        if (v.x == step.x && v.y == step.y) return side;
    }
    return Path::Right;
}

}  // namespace ball
