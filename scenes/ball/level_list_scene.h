// The ball game's level list of the current world (build index 3).
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildLevelList(eng::Scene& scene);

}  // namespace scenes
