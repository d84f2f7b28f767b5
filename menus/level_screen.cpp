// Showing a pack's level pages and keeping three page objects around the current page.
#include "menus/level_screen.h"

#include <cmath>
#include <string>

#include "block/game_manager.h"
#include "engine/core/engine.h"

namespace menus {

// Shows the levels of one pack and reuses its three page objects while the player swipes. Show
// selects the pack, builds its pages on the first visit and then places them around the page of
// the current level. The scroller's action later calls ResetPage, which moves one page object or
// falls back to ResetAllPage. Binding, parking and slot lookup work on the pack in
// currentPositionMode, so it must be set before any of them runs.
void LevelScreen::Initialize() {
    const block::GameManager* gm = block::GameManager::instance.get();
    const size_t packs = gm ? gm->gameModeInfors.size() : levelsScrollRect.size();
    levelPageContainers.assign(packs, {});
}

ScrollSnapRect* LevelScreen::Scroller(int32_t position) const {
    if (position < 0 || position >= static_cast<int32_t>(scrollSnapRects.size())) return nullptr;
    return scrollSnapRects[static_cast<size_t>(position)].get();
}

LevelPageContainer* LevelScreen::Container(int32_t position) {
    if (position < 0) return nullptr;
    // The catalogue may have been built after Initialize ran.
    if (static_cast<size_t>(position) >= levelPageContainers.size())
        levelPageContainers.resize(static_cast<size_t>(position) + 1);
    // The pointer goes straight into the vector, so a later call that enlarges the vector would
    // leave it dangling.
    return &levelPageContainers[static_cast<size_t>(position)];
}

void LevelScreen::HideAllScrollRect() {
    for (auto& s : levelsScrollRect)
        if (eng::ScrollRect* r = s.get()) r->gameObject().setActive(false);
}

void LevelScreen::Show(bool back, bool immediate) {
    HideAllScrollRect();
    block::GameManager* gm = block::GameManager::instance.get();
    if (eng::Text* t = title.get()) t->text(block::GameManager::GAME_MODE());
    // Set before anything below, because Bind, Park and PageInSlot find their scroller through
    // this field rather than through a parameter.
    currentPositionMode = gm ? gm->levelGameMode : 0;
    if (eng::Text* t = starInGameMode.get())
        t->text(gm ? gm->TotalStarInGameMode(currentPositionMode) : "0");
    const auto p = static_cast<size_t>(currentPositionMode);
    if (p < levelsScrollRect.size())
        if (eng::ScrollRect* r = levelsScrollRect[p].get()) r->gameObject().setActive(true);
    LevelPageContainer* container = Container(currentPositionMode);
    // BuildPages ends by showing the current page itself. If it gives up early the container stays
    // empty, and the next Show tries again.
    if (container && container->pages.empty())
        BuildPages(currentPositionMode);
    else
        ShowCurrentLevelPage(currentPositionMode);
    UpdatePageText();
    Screen::Show(back, immediate);
}

void LevelScreen::Hide(bool back, bool immediate) { Screen::Hide(back, immediate); }

void LevelScreen::BuildPages(int32_t position) {
    ScrollSnapRect* scroller = Scroller(position);
    LevelPageContainer* container = Container(position);
    block::GameManager* gm = block::GameManager::instance.get();
    if (!scroller || !container || !gm || !levelPageTemplate) return;
    // The scroller gets its page count first, since ShowCurrentLevelPage below selects a page and
    // binds into the scroller's slots.
    scroller->Initialized(gm->GetTotalPageMode());
    // Pages wait on the scroll view itself (not its content, whose grid would take them for
    // slots) until binding puts them into slots.
    eng::GameObject& parking = scroller->gameObject();
    LevelPageContainer made;
    for (int i = 0; i < 3; ++i) {
        LevelPage& page = levelPageTemplate(parking);
        page.Initialized();
        made.pages.emplace_back(page);
    }
    *container = std::move(made);
    ShowCurrentLevelPage(position);
    // Reached only after the pages are stored, so the action is added once per pack and not at
    // each Show. The tracked reference turns the call into nothing once the screen is gone.
    scroller->AddAction([self = eng::Ref<LevelScreen>(this)] {
        if (LevelScreen* s = self.get()) s->ResetPage();
    });
}

void LevelScreen::ShowCurrentLevelPage(int32_t position) {
    ScrollSnapRect* scroller = Scroller(position);
    const block::GameManager* gm = block::GameManager::instance.get();
    if (!scroller) return;
    const int32_t current = gm && gm->CurrentGameMode() ? gm->CurrentGameMode()->currentLevel : 1;
    // Levels count from 1 and pages from 0, nine levels to a page: level 9 gives page 0 and level
    // 10 gives page 1. The division is done in double because an integer division would round down
    // before ceil could round up.
    const auto page = static_cast<int32_t>(std::ceil(static_cast<double>(current) / 9.0)) - 1;
    // The page is set first because ResetAllPage reads it back through GetCurrentPage.
    scroller->SetPage(page);
    ResetAllPage();
}

int32_t LevelScreen::SlotOf(const LevelPage& page) const {
    ScrollSnapRect* scroller = Scroller(currentPositionMode);
    const eng::GameObject* parent = page.gameObject().parent();
    if (!scroller || !parent) return -1;
    const auto& slots = scroller->GetDataObjects();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && &slots[i]->gameObject() == parent) return static_cast<int32_t>(i);
    return -1;
}

LevelPage* LevelScreen::PageInSlot(int32_t slot) const {
    ScrollSnapRect* scroller = Scroller(currentPositionMode);
    const auto p = static_cast<size_t>(currentPositionMode);
    if (!scroller || p >= levelPageContainers.size()) return nullptr;
    const auto& slots = scroller->GetDataObjects();
    if (slot < 0 || slot >= static_cast<int32_t>(slots.size())) return nullptr;
    eng::RectTransform* holder = slots[static_cast<size_t>(slot)].get();
    if (!holder) return nullptr;
    // The parent link is the only record of which page object sits in which slot, so a page must
    // change parent whenever it is bound or parked.
    for (auto& ref : levelPageContainers[p].pages)
        if (LevelPage* page = ref.get();
            page && page->gameObject().parent() == &holder->gameObject())
            return page;
    return nullptr;
}

void LevelScreen::Bind(LevelPage& page, int32_t slot) {
    ScrollSnapRect* scroller = Scroller(currentPositionMode);
    block::GameManager* gm = block::GameManager::instance.get();
    // A slot outside the scroller's range, such as the -1 passed by ResetAllPage, means the page
    // object is not needed now.
    if (!scroller || !gm || slot < 0 ||
        slot >= static_cast<int32_t>(scroller->GetDataObjects().size())) {
        Park(page);
        return;
    }
    if (eng::RectTransform* r = page.gameObject().rect()) scroller->AddParent(*r, slot);
    page.gameObject().setActive(true);
    page.Show(gm->GetListLevelPage(slot));
}

void LevelScreen::Park(LevelPage& page) {
    // Parking also takes the page out of its slot, so PageInSlot no longer reports that slot as
    // filled.
    page.gameObject().setActive(false);
    if (ScrollSnapRect* scroller = Scroller(currentPositionMode))
        page.gameObject().setParent(&scroller->gameObject(), false);
}

void LevelScreen::ResetAllPage() {
    ScrollSnapRect* scroller = Scroller(currentPositionMode);
    const auto p = static_cast<size_t>(currentPositionMode);
    if (!scroller || p >= levelPageContainers.size()) return;
    auto& pages = levelPageContainers[p].pages;
    const int32_t cur = scroller->GetCurrentPage();
    const auto n = static_cast<int32_t>(scroller->GetDataObjects().size());
    // At either end the missing neighbour is replaced by the page two steps inward. With 5 pages,
    // page 0 binds slots 0, 2 and 1, page 2 binds 2, 1 and 3, and page 4 binds 4, 3 and 2.
    const int32_t next = cur + 1 < n ? cur + 1 : cur - 2;
    const int32_t prev = cur >= 1 ? cur - 1 : 2;
    // With fewer than three pages some of these name no slot: that page object is parked.
    const int32_t slots[3] = {cur, prev, next};
    // With 2 pages and page 0 current, the slots are 0, 2 and 1; 2 is not below n, so the second
    // page object gets -1 and is parked.
    for (size_t i = 0; i < pages.size() && i < 3; ++i)
        if (LevelPage* page = pages[i].get()) Bind(*page, slots[i] < n ? slots[i] : -1);
    UpdatePageText();
}

void LevelScreen::ResetPage() {
    ScrollSnapRect* scroller = Scroller(currentPositionMode);
    if (!scroller) return;
    const int32_t cur = scroller->GetCurrentPage();
    const auto n = static_cast<int32_t>(scroller->GetDataObjects().size());
    // At the first and last page nothing has to move after a single step, because the three pages
    // already cover the current page and its one neighbour.
    if (cur > 0 && cur < n - 1) {
        // Stepping back from page 2 to 1 leaves pages 1, 2 and 3 placed, so the one in slot 3
        // moves to slot 0.
        if (!PageInSlot(cur - 1)) {
            if (LevelPage* page = PageInSlot(cur + 2)) Bind(*page, cur - 1);
        } else if (!PageInSlot(cur + 1)) {
            if (LevelPage* page = PageInSlot(cur - 2)) Bind(*page, cur + 1);
        }
    }
    // A move of more than one page leaves the new page or a neighbour without a page object.
    bool covered = true;
    for (int32_t s = cur - 1; s <= cur + 1; ++s)
        if (s >= 0 && s < n && !PageInSlot(s)) covered = false;
    // Jumping from page 1 to 5 of 8 finds no page object to shift, so the neighbours stay empty
    // and all three are bound again.
    if (!covered) {
        ResetAllPage();
        return;
    }
    UpdatePageText();
}

void LevelScreen::UpdatePageText() {
    eng::Text* t = pageText.get();
    ScrollSnapRect* scroller = Scroller(currentPositionMode);
    if (!t || !scroller) return;
    const int32_t total = scroller->GetTotalPage();
    // A pack without levels has no page to number.
    const int32_t shown = total > 0 ? scroller->GetCurrentPage() + 1 : 0;
    // The page index counts from 0, so index 2 of 5 reads "3/5"; an empty pack reads "0/0".
    t->text(std::to_string(shown) + "/" + std::to_string(total));
}

}  // namespace menus
