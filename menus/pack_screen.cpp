// Showing the pack list: build the list once, refresh the bound cards on later shows.
#include "menus/pack_screen.h"

#include <algorithm>
#include <cmath>

#include "block/game_manager.h"
#include "common/ui/sideways_places.h"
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
    const eng::Vec2 item = ItemSize();
    const float two = 2 * item.x + layout->columnSpacing;
    const int columns = IsLandscape(s.width, s.height) && room >= two * LeastGrow() + 80 ? 2 : 1;
    if (expandableListHandler) expandableListHandler->ListItemSize(item);
    FitView(columns == 2 ? room : 0, two, item);
    if (columns == layout->columns) return;
    layout->columns = columns;
    if (expandableListHandler) expandableListHandler->Relayout();
}

eng::Vec2 PackScreen::ItemSize() {
    const eng::ScreenInfo s = engine().screen();
    const bool shorter =
        sidewaysItemSize.x > 0 && sidewaysItemSize.y > 0 && common::IsSideways(s.width, s.height);
    return shorter ? sidewaysItemSize : packItemTemplate.size;
}

float PackScreen::LeastGrow() {
    // Held sideways two columns, or every row, may not fit at full size: the cards give a
    // little, so the packs stay side by side (their captions still 12 sp on a phone), and the
    // list scrolls where even that is not enough.
    const eng::ScreenInfo s = engine().screen();
    return common::IsSideways(s.width, s.height) ? 0.95f : 1.f;
}

void PackScreen::FitView(float room, float two, eng::Vec2 item) {
    eng::ScrollRect* scroll = packScrollRect.get();
    eng::RectTransform* view = scroll ? scroll->gameObject().rect() : nullptr;
    eng::GameObject* parent = view ? view->gameObject().parent() : nullptr;
    if (!view || !parent || !parent->rect()) return;
    if (!portraitKept_) {
        portraitSize_ = view->sizeDelta();
        portraitKept_ = true;
    }
    // The view's place as built, and the cards grown into it: as wide as two columns allow
    // and as tall as every row in view at once.
    const eng::Vec2 outer = parent->rect()->size();
    const eng::Vec2 place = outer + portraitSize_;
    float grow = 1;
    if (room > 0 && place.x > 0 && place.y > 0 && packListLayout) {
        const int packs = expandableListHandler ? expandableListHandler->Count() : 5;
        const auto rows = static_cast<float>((packs + 1) / 2);
        const float tall = static_cast<float>(packListLayout->padding.vertical()) + rows * item.y +
                           (rows - 1) * packListLayout->spacing;
        grow = std::clamp(std::min((room - 200) / two, place.y / tall), LeastGrow(), 1.5f);
    }
    if (std::abs(grow - grown_) < 0.001f && (grow == 1 || outer == fittedTo_)) return;
    grown_ = grow;
    fittedTo_ = outer;
    view->gameObject().localScale({grow, grow, 1});
    view->sizeDelta(grow == 1 ? portraitSize_
                              : eng::Vec2{place.x / grow - outer.x, place.y / grow - outer.y});
    if (expandableListHandler) expandableListHandler->Relayout();
}

void PackScreen::Show(bool back, bool immediate) {
    FitColumns();
    block::GameManager* gm = block::GameManager::instance.get();
    if (!expandableListHandler) {
        if (gm && packListContainer && packScrollRect) {
            common::ListItemTemplate cards = packItemTemplate;
            cards.size = ItemSize();
            expandableListHandler =
                std::make_unique<common::ExpandableListHandler<block::GameModeInfor>>(
                    gm->gameModeInfors, cards, *packListContainer, *packScrollRect,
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
