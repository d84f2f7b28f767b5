// Showing the pack list: build the list once, refresh the bound cards on later shows.
#include "menus/pack_screen.h"

#include "block/game_manager.h"

namespace menus {

void PackScreen::Show(bool back, bool immediate) {
    block::GameManager* gm = block::GameManager::instance.get();
    if (!expandableListHandler) {
        if (gm && packListContainer && packScrollRect) {
            expandableListHandler =
                std::make_unique<common::ExpandableListHandler<block::GameModeInfor>>(
                    gm->gameModeInfors, packItemTemplate, *packListContainer, *packScrollRect,
                    expandAnimDuration);
            expandableListHandler->Setup();
        }
    } else {
        expandableListHandler->Refresh();
    }
    if (eng::Text* t = starAllModeText.get()) t->text(gm ? gm->TotalStarInAllMode() : "0");
    Screen::Show(back, immediate);
}

}  // namespace menus
