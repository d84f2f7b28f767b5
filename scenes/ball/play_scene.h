// Builds the ball game's play scene (build index 4): the header with pack, level, counters, star
// slots and coins; the board fitted to the screen; undo, hint and redo; the controllers.
#pragma once

#include <functional>

#include "engine/core/scene.h"

namespace scenes {

// showWin opens the win dialog once the ball is at the goal; without one the scene's dialog
// manager shows its Win dialog.
void buildBallPlay(eng::Scene& scene, std::function<void()> showWin = {});

}  // namespace scenes
