// Making a page's tiles and binding them.
#include "menus/level_page.h"

namespace menus {

// Creates the page's tiles once and rebinds those same tiles whenever Show receives another list
// of levels, so Initialized has to run first.
void LevelPage::Initialized() {
    levelListItems.clear();
    if (!levelItemTemplate) return;
    for (int k = 0; k < kTiles; ++k) levelListItems.emplace_back(levelItemTemplate(gameObject()));
}

void LevelPage::Show(std::vector<block::LevelBlock*> shown) {
    levels = std::move(shown);
    for (size_t k = 0; k < levelListItems.size(); ++k) {
        LevelListItem* tile = levelListItems[k].get();
        if (!tile) continue;
        // With 7 levels, tiles 0 to 6 are bound and tiles 7 and 8 get null.
        block::LevelBlock* level = k < levels.size() ? levels[k] : nullptr;
        tile->gameObject().setActive(level != nullptr);
        if (level) tile->Setup(*level);
    }
}

}  // namespace menus
