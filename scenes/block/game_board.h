// Builds the block game's board: the board picture and exit arrow, the piece templates and pool
// container, the pointing hand, and the catalogue and board controllers with their scene data.
#pragma once

#include <vector>

#include "block/game_manager.h"
#include "block/game_mode_infor.h"
#include "block/hand_move.h"
#include "block/playing_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace scenes {

struct BoardParts {
    eng::GameObject& board;  // the board's world root under playArea
    block::GameManager& gameManager;
    block::PlayingManager& playingManager;
    block::HandMove& hand;
};

// playArea: a world object whose local origin is the lower-left corner of cell (0,0), one
// world unit per cell. The controllers sit on their own root object "BlockControllers". The
// caller sets the labels (GameManager) and buttonsInGame (PlayingManager) before the first frame.
BoardParts buildBlockBoard(eng::Scene& scene, eng::GameObject& playArea);
// The same with the given packs instead of the shipped ones.
BoardParts buildBlockBoard(eng::Scene& scene, eng::GameObject& playArea,
                           std::vector<block::GameModeInfor> packs);

// The shipped packs (assets/levels/block/packs.json and the pack files it names), with each
// pack's id set to its position. Empty, with one warning line, when the list is missing.
std::vector<block::GameModeInfor> loadShippedPacks(eng::Engine& engine);

}  // namespace scenes
