// One undo record: the piece that moved and the cell it stood on before.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace block {

struct UndoAction {
    eng::Ref<eng::GameObject> block;
    eng::Vec3 prevPosition;

    // Puts the piece back where it stood (a piece gone with its scene is left alone).
    void Action() const {
        if (block) block->localPosition(prevPosition);
    }
};

}  // namespace block
