// Every scene of the game, registered in build order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace scenes {

// Build indices: 0 "Selectgame", 1 "Home", 2 world list, 3 level list, 4 ball play, 5 "Game",
// then the level editor and the ball game's daily.
void registerScenes(eng::Engine& engine);

// The names registerScenes gives, in build order: what --scene and a script's scene step take.
std::vector<std::string> sceneNames();

}  // namespace scenes
