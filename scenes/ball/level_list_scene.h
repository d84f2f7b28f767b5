// The ball game's level list of the current world (build index 3).
#pragma once

#include "ball/format/level.h"
#include "engine/core/scene.h"

namespace scenes {

// One button per level of a world; fewer only for measuring.
void buildLevelList(eng::Scene& scene, int levelCount = ball::Const::NUMLEVEL);

}  // namespace scenes
