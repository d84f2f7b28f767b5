// What a tile asks of the board it lies on: the play board and the editor board both answer,
// each through its tile grid. The board that builds a tile gives it its host.
#pragma once

#include "ball/format/tile_kinds.h"

namespace ball {

class Tile;

class TileHost {
public:
    virtual ~TileHost() = default;
    // Whether the tile may step into the neighbouring cell toward the side (on the board and
    // empty).
    virtual bool CanMove(const Tile& tile, TileKinds::Path side) const = 0;
    virtual bool HintShowing() const = 0;
    virtual void HideHint() = 0;
    // The level is solved: tiles take no more drags.
    virtual bool LevelCompleted() const = 0;
};

}  // namespace ball
