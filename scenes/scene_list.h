// Every scene of the game, registered in build order.
#pragma once

#include "engine/core/engine.h"

namespace scenes {

// Build indices: 0 "Selectgame", 1 "Home", 2 world list, 3 level list, 4 ball play, 5 "Game".
void registerScenes(eng::Engine& engine);

}  // namespace scenes
