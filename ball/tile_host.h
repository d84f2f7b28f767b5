// What a tile asks of the board it lies on: the play board and the editor board both answer.
#pragma once

#include "engine/core/math.h"

namespace ball {

class Tile;

class TileHost {
public:
    virtual ~TileHost() = default;
    // Whether the tile may step into the neighbouring cell (on the board and empty).
    virtual bool CanMove(const Tile& tile, eng::Vec3 step) const = 0;
    virtual bool HintShowing() const = 0;
    virtual void HideHint() = 0;
};

}  // namespace ball
