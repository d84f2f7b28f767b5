// A page of the level pages: 9 level tiles bound to up to 9 levels; tiles past the last level
// are hidden. Three page objects per pack move between the page slots as the player swipes.
#pragma once

#include <functional>
#include <vector>

#include "block/level_block.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "menus/level_list_item.h"

namespace menus {

class LevelPage : public eng::Behaviour {
public:
    static constexpr int kTiles = 9;
    // Makes one tile (an object carrying a LevelListItem) under the page.
    using TileTemplate = std::function<LevelListItem&(eng::GameObject& parent)>;

    TileTemplate levelItemTemplate;
    std::vector<block::LevelBlock*> levels;  // records of the catalogue, shown now
    std::vector<eng::Ref<LevelListItem>> levelListItems;

    void Initialized();
    void Show(std::vector<block::LevelBlock*> levels);
};

// One pack's page objects: empty until the pack is first shown, then three.
struct LevelPageContainer {
    std::vector<eng::Ref<LevelPage>> pages;
};

}  // namespace menus
