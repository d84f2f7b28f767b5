// The block game's scene "Game": main screen, game screen with the board, popups and sound.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildGame(eng::Scene& scene);

}  // namespace scenes
