// The block game's Game scene on the headless harness, built from packs, with the game selection
// registered for where its back key leads: the one start of the Game scene tests.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "block/game_mode_infor.h"
#include "scenes/block/game_scene.h"
#include "scenes/select_game_scene.h"
#include "tests/menus/game_scene_packs.h"
#include "tests/support/harness.h"

namespace menustest {

struct GameSceneTest : ::testing::Test {
    test::Harness h;

    // Builds the scene from `packs`; no frame runs yet.
    void load(std::vector<block::GameModeInfor> packs = examplePacks()) {
        if (h.engine->sceneIndex("Selectgame") < 0)
            h.engine->addScene("Selectgame", scenes::buildSelectGame);
        h.load("Game", [packs = std::move(packs)](eng::Scene& s) { scenes::buildGame(s, packs); });
    }
    // Builds it and runs its first frame.
    void start(std::vector<block::GameModeInfor> packs = examplePacks()) {
        load(std::move(packs));
        h.step();
    }
};

}  // namespace menustest
