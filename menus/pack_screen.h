// The pack list screen: a virtualised column (two in landscape) of pack cards over the catalogue's
// packs, and the star balance.
#pragma once

#include <memory>

#include "block/game_mode_infor.h"
#include "common/ui/expandable_list_handler.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/pack_list_item.h"
#include "menus/screen.h"

namespace menus {

class PackScreen : public Screen {
public:
    // Scene data. The template must make objects carrying a PackListItem.
    common::ListItemTemplate packItemTemplate;
    eng::Ref<eng::RectTransform> packListContainer;
    eng::Ref<eng::ScrollRect> packScrollRect;
    eng::Ref<eng::Text> starAllModeText;
    // Lays the cards out; in landscape, when two fit side by side, in two columns.
    eng::Ref<common::ExpandableListLayout> packListLayout;
    // Held sideways the cards take this size (their own layout follows the turn), so every
    // pack is in view at full text size; zero: the template's size.
    eng::Vec2 sidewaysItemSize{0, 0};
    float expandAnimDuration = 0.5f;

    // Made on the first show and kept for the screen's life.
    std::unique_ptr<common::ExpandableListHandler<block::GameModeInfor>> expandableListHandler;

    void onUpdate() override { FitColumns(); }
    void Show(bool back, bool immediate) override;
    // Brings a pack's card into view (the list must have been shown once).
    void ShowPack(int32_t position);

private:
    // One column in portrait, two in landscape when the window is wide enough for them, the
    // cards then grown into the room the view has (room: canvas units across, 0 in portrait).
    void FitColumns();
    void FitView(float room, float twoColumns, eng::Vec2 item);
    // The cards' size for the window's shape.
    eng::Vec2 ItemSize();
    // The least share the cards may be drawn at to fit the window (below 1 only held sideways,
    // and no further than their smallest text stays readable).
    float LeastGrow();
    bool portraitKept_ = false;
    eng::Vec2 portraitSize_{};
    eng::Vec2 fittedTo_{};
    float grown_ = 1;
};

}  // namespace menus
