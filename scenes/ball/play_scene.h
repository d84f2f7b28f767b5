// Builds the ball game's play scene (build index 4): the header with pack, level, counters, star
// slots and coins; the board fitted to the screen; undo, hint and redo; the controllers.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

// The scene's dialog layer holds the generic dialogs; the win dialog's template goes into its
// table under DialogType::Win.
void buildBallPlay(eng::Scene& scene);
// The same scene for a daily ("BallDaily"): it plays the daily the home opened.
void buildBallDaily(eng::Scene& scene);

}  // namespace scenes
