// A small block-game scene for board tests: camera, play area, the real board builder with
// given packs, the four labels and three buttons, and recorders for the hooks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "tests/support/example_level.h"
#include "tests/support/harness.h"

namespace blocktest {

using test::kExampleHints;
using test::kExampleLayout;

// Room to slide: the key block at (1,3) with reach 0 to 3 (a vertical block holds column 5 of
// rows 3 and 4), and a horizontal two-cell block at (0,0) with the rest of row 0 free.
inline const std::string kOpenLayout =
    R"({"private_ad":[{"blockMain":true,"x":1,"y":3,"width":2,"height":1},)"
    R"({"x":5,"y":3,"width":1,"height":2},{"x":0,"y":0,"width":2,"height":1},{}]})";
inline const std::string kOpenHints = R"({"private_ad":[{"blockIndex":1,"numberMove":-3}]})";

block::GameModeInfor Pack(std::string name, std::vector<std::string> layouts,
                          std::vector<std::string> hints);

struct BoardTest : ::testing::Test {
    // Written by the hooks: declared before the harness so they outlive the scene.
    std::vector<std::tuple<int, int, int>> popups;
    int interstitials = 0;
    std::vector<std::string> effects;
    test::Harness h;

    block::GameManager* gm = nullptr;
    block::PlayingManager* pm = nullptr;
    eng::GameObject* container = nullptr;
    eng::Text* levelText = nullptr;
    eng::Text* packText = nullptr;
    eng::Text* moveText = nullptr;
    eng::Text* bestMoveText = nullptr;

    // Pack 0 holds the worked example and the open layout; pack 1 nothing; pack 2 the open
    // layout once more.
    static std::vector<block::GameModeInfor> DefaultPacks();

    // Builds (or rebuilds, as a restart does) the scene with the packs.
    void Build(std::vector<block::GameModeInfor> packs = DefaultPacks());
    // Picks the level as the level pages do, starts it and waits out the input lock.
    void Start(int pack, int level);
    // Waits until the placed level takes input.
    void WaitForInput();

    // Screen point (pixels, y down) of a board point (cell centres are whole numbers).
    eng::Vec2 Cell(float x, float y) const;
    block::BlockObj& Piece(size_t k) const { return *pm->blockObjsInGame.at(k); }
    eng::Vec3 At(size_t k) const { return Piece(k).position(); }
    // Press on board point from, move in steps to to, release after the given frames from the
    // press (the release frame included).
    void Drag(eng::Vec2 from, eng::Vec2 to, int frames);
    bool Interactable(size_t button) const { return pm->buttonsInGame.at(button)->interactable(); }

private:
    std::vector<block::GameModeInfor> packs_;
};

}  // namespace blocktest
