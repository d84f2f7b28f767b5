// The Game scene with the pack list and level pages added the way the game's scene adds them,
// a screen size watcher, a stand-in rewards panel, and packs made to measure for the tests.
#pragma once

#include <string>
#include <vector>

#include "block/game_mode_infor.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace menus {
class PackScreen;
class LevelScreen;
}  // namespace menus

namespace pagestest {

struct Parts {
    menus::PackScreen* packs = nullptr;
    menus::LevelScreen* levels = nullptr;
    eng::GameObject* rewardPanel = nullptr;
};

// A level with a key block and three others, one of them recorded beyond the board's edge.
extern const std::string kLayout;
extern const std::string kHints;

// count packs named "Pack<i>", each of `levels` levels and priced `price` stars.
std::vector<block::GameModeInfor> makePacks(int count, int levels, int price);

// Fills the scene; the parts stay valid while the scene lives.
void build(eng::Scene& scene, std::vector<block::GameModeInfor> packs, Parts& parts);

}  // namespace pagestest
