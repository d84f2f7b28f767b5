// Showing the pack list: build the list once, refresh the bound cards on later shows.
#include "menus/pack_screen.h"

#include "block/game_manager.h"
#include "engine/core/engine.h"
#include "menus/landscape_column.h"

namespace menus {

void PackScreen::FitColumns() {
    common::ExpandableListLayout* layout = packListLayout.get();
    auto* canvas = gameObject().getInParent<eng::Canvas>();
    if (!layout || !canvas) return;
    const eng::ScreenInfo s = engine().screen();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float scale = canvas->computeScale(w, h);
    if (scale <= 0) return;
    // The room between the safe area's sides, in canvas units.
    const float room = s.safeArea.w > 0 ? s.safeArea.w / scale : w / scale;
    const float two = 2 * packItemTemplate.size.x + layout->columnSpacing;
    const int columns = IsLandscape(s.width, s.height) && room >= two + 80 ? 2 : 1;
    if (columns == layout->columns) return;
    layout->columns = columns;
    if (expandableListHandler) expandableListHandler->Relayout();
}

void PackScreen::Show(bool back, bool immediate) {
    FitColumns();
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

void PackScreen::ShowPack(int32_t position) {
    if (expandableListHandler) expandableListHandler->ScrollTo(position);
}

}  // namespace menus
