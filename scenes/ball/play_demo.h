// Builds the ball game's first-level demo on the play scene: the pointing hand on a layer over
// the board's tiles, the goal line in the header's star row, and their controller.
#pragma once

#include "ball/board.h"
#include "engine/core/game_object.h"

namespace scenes {

// safe holds "Header" with its "StarSlot0".."StarSlot2"; board is the scene's board, whose
// rectangle sits in the board root the hand's layer joins.
void addFirstLevelDemo(eng::GameObject& safe, ball::Board& board);

}  // namespace scenes
