// The level pages screen: the chosen pack's levels as horizontally swiped pages of 9 tiles. Each
// pack has its own scroll view and page scroller, and three page objects that move between the
// page slots around the current page.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "menus/level_page.h"
#include "menus/screen.h"
#include "menus/scroll_snap_rect.h"

namespace menus {

class LevelScreen : public Screen {
public:
    // Makes one page object (carrying a LevelPage) under the given parent.
    using PageTemplate = std::function<LevelPage&(eng::GameObject& parent)>;

    // Scene data.
    PageTemplate levelPageTemplate;
    std::vector<eng::Ref<eng::ScrollRect>> levelsScrollRect;  // one per pack, in pack order
    std::vector<eng::Ref<ScrollSnapRect>> scrollSnapRects;    // parallel to levelsScrollRect
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> pageText;
    eng::Ref<eng::Text> starInGameMode;

    std::vector<LevelPageContainer> levelPageContainers;
    int32_t currentPositionMode = 0;

    void Initialize() override;
    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;

    void ShowCurrentLevelPage(int32_t position);
    // Binds the page objects to the current page and its neighbours.
    void ResetAllPage();
    // After a move of one page, moves the one page object that fell out of reach; after a longer
    // move, binds all of them again.
    void ResetPage();
    void HideAllScrollRect();

    // The slot a page object of the current pack sits in, or -1 while it is parked.
    int32_t SlotOf(const LevelPage& page) const;

private:
    ScrollSnapRect* Scroller(int32_t position) const;
    LevelPageContainer* Container(int32_t position);
    // The page object in a slot of the current pack, or null.
    LevelPage* PageInSlot(int32_t slot) const;
    void Bind(LevelPage& page, int32_t slot);
    void Park(LevelPage& page);
    void UpdatePageText();
    void BuildPages(int32_t position);
};

}  // namespace menus
