// The block game's scene "Game": main screen, game screen with the board, popups and sound.
#pragma once

#include <vector>

#include "block/game_mode_infor.h"
#include "engine/core/scene.h"

namespace scenes {

// With the shipped packs.
void buildGame(eng::Scene& scene);
// With the given packs (tests).
void buildGame(eng::Scene& scene, std::vector<block::GameModeInfor> packs);

}  // namespace scenes
