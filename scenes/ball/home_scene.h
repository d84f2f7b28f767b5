// The ball game's home scene "Home".
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildBallHome(eng::Scene& scene);

}  // namespace scenes
