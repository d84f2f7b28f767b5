// The ball game's world list (build index 2).
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildWorldList(eng::Scene& scene);

}  // namespace scenes
