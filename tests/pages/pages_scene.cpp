// Test scene for the pack list and level pages.
#include "tests/pages/pages_scene.h"

#include "menus/level_screen.h"
#include "menus/pack_screen.h"
#include "menus/popup_manager.h"
#include "menus/screen_manager.h"
#include "scenes/block/game_scene.h"
#include "scenes/block/level_screen_builder.h"
#include "scenes/block/pack_screen_builder.h"
#include "scenes/ui_kit.h"
#include "shell/multiple_window.h"

namespace pagestest {

// Key block at (0,3); a vertical pair at (2,2); a horizontal triple at (3,0); a vertical triple
// recorded at column 7, drawn in column 5; then the closing record.
const std::string kLayout = R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
                            R"({"blockMain":false,"x":2,"y":2,"width":1,"height":2},)"
                            R"({"blockMain":false,"x":3,"y":0,"width":3,"height":1},)"
                            R"({"blockMain":false,"x":7,"y":3,"width":1,"height":3},)"
                            R"({"blockMain":false,"x":0,"y":0,"width":0,"height":0}]})";
// By list position in kLayout, block 1 is the vertical pair on rows 2 and 3, across the key's row
// 3. A move of -2 puts it on rows 0 and 1, and block 0, the key, then moves 4.
const std::string kHints =
    R"({"private_ad":[{"blockIndex":1,"numberMove":-2},{"blockIndex":0,"numberMove":4}]})";

// Ids follow list order from 0, and every level holds the same layout and hints. levels must not
// be negative, since the cast to size_t would turn it into a huge count.
std::vector<block::GameModeInfor> makePacks(int count, int levels, int price) {
    std::vector<block::GameModeInfor> out;
    for (int p = 0; p < count; ++p) {
        block::GameModeInfor pack;
        pack.nameGameMode = "Pack" + std::to_string(p);
        pack.idGameMode = p;
        pack.starRequest = price;
        pack.datas.assign(static_cast<size_t>(levels), kLayout);
        pack.hintsData.assign(static_cast<size_t>(levels), kHints);
        out.push_back(std::move(pack));
    }
    return out;
}

void build(eng::Scene& scene, std::vector<block::GameModeInfor> packs, Parts& parts) {
    // This comes first because the lookups below search what it puts in the scene.
    scenes::buildGame(scene, std::move(packs));
    parts.packs = scene.findObjectOfType<menus::PackScreen>(true);
    parts.levels = scene.findObjectOfType<menus::LevelScreen>(true);
    // The loop does not stop at a match, so the last root with such a panel wins; with none,
    // rewardPanel keeps its earlier value.
    for (auto& root : scene.roots())
        if (eng::GameObject* panel = root->find("RewardPanel")) parts.rewardPanel = panel;
}

}  // namespace pagestest
