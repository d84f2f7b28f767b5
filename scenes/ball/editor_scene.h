// The ball level editor's scene ("Editor"): control panel, board, palette, hint panel, toast.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildBallEditor(eng::Scene& scene);

}  // namespace scenes
