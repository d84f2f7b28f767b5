// Builds the ball game's home until its own controller lands: a title, a play button that
// continues at the position the progress store offers, and the way back to game selection.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildBallHome(eng::Scene& scene);

}  // namespace scenes
