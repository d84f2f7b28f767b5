// The level pages screen and its templates: a page is a 3 by 3 grid of tiles; a tile shows its
// number, a miniature board, its stars and, by state, a highlight, a check mark or a lock.
#include "scenes/block/level_screen_builder.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "menus/button_sound.h"
#include "menus/landscape_pages.h"
#include "scenes/block/game_widgets.h"
#include "scenes/block/pack_screen_builder.h"
#include "scenes/ui_kit.h"
#include "shell/banner_room.h"

namespace scenes {

namespace {

using eng::Vec2;

constexpr Vec2 kPageCell{960, 1360};  // three rows of tiles and their spacing, a little more
constexpr float kPageSpacing = 60;
constexpr Vec2 kTile{300, 430};
constexpr float kTileSpacing = 30;
constexpr float kMini = 232;  // the miniature board's side
// The page counter and its arrows, which sit this high just above the banner's room.
constexpr float kPageBarHeight = 150;
constexpr float kArrow = 150;
// Beside the page in landscape, with room to spare: 48 dp even on a phone's short side.
constexpr float kLandscapeArrow = 260;

// A block picture spanning cols by rows cells of the miniature, a little inset so blocks side
// by side stay apart.
common::ObjectTemplate pictureTemplate(const char* art, int cols, int rows) {
    return [art, cols, rows](eng::GameObject& parent) -> eng::GameObject& {
        auto& picture = image(parent, "Block", art);
        picture.raycastTarget(false);
        auto& r = *picture.gameObject().rect();
        // The anchors give the size as a share of the parent, starting at its lower left corner.
        // In the 216-unit block area a cell is 36, so a 2 by 1 block covers 72 by 36 and the size
        // delta trims it to 68 by 32.
        r.anchors({0, 0}, {static_cast<float>(cols) / 6.f, static_cast<float>(rows) / 6.f});
        r.anchoredPosition({0, 0});
        r.sizeDelta({-4, -4});
        picture.gameObject().add<menus::BlockLevelShow>();
        return picture.gameObject();
    };
}

menus::LevelListItem& makeTile(eng::GameObject& parent) {
    auto& g = element(parent, "LevelTile");
    g.rect()->sizeDelta(kTile);
    auto& bg = g.add<eng::Image>("", look::tile);
    bg.cornerRadius(36);
    auto& button = g.add<eng::Button>();
    g.add<menus::ButtonSoundMovetheBlock>();
    auto& tile = g.add<menus::LevelListItem>();

    // A ring: the orange card with the white one inset over it.
    auto& ring = decoration(g, "HighLight", "", {0, 0}, kTile, look::highlight);
    ring.cornerRadius(36);
    decoration(ring.gameObject(), "Inner", "", {0, 0}, {kTile.x - 24, kTile.y - 24}, look::tile)
        .cornerRadius(28);
    tile.highLightObj = ring.gameObject();

    // 12 sp where a phone held sideways draws the page at half its size; its line fits between
    // the highlight's ring and the miniature.
    auto& number = label(g, "LevelNumber", "1", 72, look::ink, true);
    number.gameObject().rect()->place({0, 157}, {280, 80});
    tile.levelText = number;

    auto& frame = decoration(g, "Board", "", {0, -6}, {kMini, kMini}, look::board);
    frame.cornerRadius(20);
    auto& inner = decoration(frame.gameObject(), "Inner", "", {0, 0}, {kMini - 16, kMini - 16},
                             look::boardInner);
    inner.cornerRadius(14);
    auto& cells = element(frame.gameObject(), "Cells");
    cells.rect()->stretch(12, 12, 12, 12);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            auto& cell = element(cells, "Cell" + std::to_string(x) + std::to_string(y));
            const Vec2 at{static_cast<float>(x) / 6.f, static_cast<float>(y) / 6.f};
            cell.rect()->anchors(at, at + Vec2{1.f / 6.f, 1.f / 6.f}).place({0, 0}, {0, 0});
            tile.gridContainers[static_cast<size_t>(y)].grids[static_cast<size_t>(x)] = cell;
        }
    auto& blocks = element(frame.gameObject(), "Blocks");
    blocks.rect()->stretch(12, 12, 12, 12);
    tile.blockContainer = blocks;
    using Kind = block::BlockInfor::Kind;
    tile.blockTemplates.resize(block::BlockInfor::kKindCount);
    auto kindTemplate = [&](Kind kind) -> common::ObjectTemplate& {
        return tile.blockTemplates[static_cast<size_t>(kind)];
    };
    kindTemplate(Kind::Width2) = pictureTemplate("block_h2", 2, 1);
    kindTemplate(Kind::Width3) = pictureTemplate("block_h3", 3, 1);
    kindTemplate(Kind::Height2) = pictureTemplate("block_v2", 1, 2);
    kindTemplate(Kind::Height3) = pictureTemplate("block_v3", 1, 3);
    kindTemplate(Kind::Key) = pictureTemplate("block_key", 2, 1);

    auto& stars = element(g, "Stars");
    stars.rect()->place({0, -170}, {240, 76});
    for (int i = 0; i < 3; ++i) {
        auto& slot = decoration(stars, "StarSlot" + std::to_string(i), "star_empty",
                                {static_cast<float>(i - 1) * 80, 0}, {72, 72});
        auto& lit = decoration(slot.gameObject(), "Star", "star", {0, 0}, {72, 72});
        lit.gameObject().rect()->stretch();
        tile.starsLight.emplace_back(lit.gameObject());
    }
    tile.starObj = stars;

    auto& done = decoration(g, "Complete", "round_green", {112, 182}, {76, 76});
    decoration(done.gameObject(), "Check", "icon_check", {0, 2}, {44, 44});
    tile.completeObj = done.gameObject();

    auto& fade = decoration(g, "Fade", "", {0, 0}, kTile, look::fade);
    fade.cornerRadius(36);
    tile.fadeObj = fade.gameObject();
    // A corner badge where the check of a completed level goes: the miniature, key block
    // included, stays in view under the fade.
    auto& lock = decoration(g, "Lock", "round_orange", {112, 182}, {76, 76});
    decoration(lock.gameObject(), "LockIcon", "icon_lock", {0, 2}, {46, 46});
    tile.lockedObj = lock.gameObject();

    button.onClick.subscribe([ref = eng::Ref<menus::LevelListItem>(tile)] {
        if (menus::LevelListItem* t = ref.get()) t->OnEventClicked();
    });
    return tile;
}

menus::LevelPage& makePage(eng::GameObject& parent) {
    auto& g = element(parent, "LevelPage");
    g.rect()->sizeDelta(kPageCell);
    auto& grid = g.add<eng::GridLayoutGroup>();
    grid.cellSize(kTile);
    grid.spacing({kTileSpacing, kTileSpacing});
    grid.constraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.constraintCount(3);
    grid.childAlignment(eng::LayoutGroup::Alignment::MiddleCenter);
    auto& page = g.add<menus::LevelPage>();
    // The page starts without tiles; it receives the function that makes them, and the grid above
    // lays them out in rows of three.
    page.levelItemTemplate = makeTile;
    return page;
}

// One pack's paging scroll view; hidden until its pack is shown.
void buildPackPages(eng::GameObject& screen, menus::LevelScreen& s, size_t pack) {
    auto& view = element(screen, "LevelScroll_" + std::to_string(pack));
    // Exactly one page wide, centred: on a wide window the neighbours stay out of sight.
    // Above the page bar, which stays clear of the banner; up to just under the title bar.
    view.rect()->stretch(0, shell::kBannerRoom + kPageBarHeight + 10, 0, pages::kTopBar - 40);
    view.rect()->anchors({0.5f, 0}, {0.5f, 1});
    view.rect()->sizeDelta({kPageCell.x, view.rect()->sizeDelta().y});
    view.add<eng::Image>("", eng::Color{1, 1, 1, 0});  // catches drags between the tiles
    view.add<eng::RectMask>();
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.horizontal(true);
    scroll.vertical(false);
    // After the scroll view, which hands it the drags.
    auto& snap = view.add<menus::ScrollSnapRect>();

    auto& content = element(view, "Pages");
    content.rect()->anchors({0, 0}, {0, 1});
    content.rect()->pivot({0, 0.5f});
    content.rect()->place({0, 0}, {kPageCell.x, 0});
    auto& grid = content.add<eng::GridLayoutGroup>();
    grid.cellSize(kPageCell);
    grid.spacing({kPageSpacing, 0});
    grid.constraint(eng::GridLayoutGroup::Constraint::FixedRowCount);
    grid.constraintCount(1);
    grid.childAlignment(eng::LayoutGroup::Alignment::MiddleLeft);
    scroll.content(content.rect());

    snap.scrollRectComponent = scroll;
    snap.gridLayoutGroup = grid;
    snap.rectScrollRect = view.rect();
    snap.container = content.rect();
    s.levelsScrollRect.emplace_back(scroll);
    s.scrollSnapRects.emplace_back(snap);
    view.setActive(false);
}

}  // namespace

menus::LevelScreen& buildLevelScreen(eng::GameObject& screenRoot, size_t packCount) {
    auto& g = element(screenRoot, "Screen_levels");
    g.rect()->stretch();
    auto& s = g.add<menus::LevelScreen>();
    s.id = "levels";
    pages::swipeTransitions(s);

    auto& bg = image(g, "Background", "bg_block");
    bg.gameObject().rect()->stretch();
    bg.raycastTarget(false);
    auto& safe = safeArea(g);
    eng::Text* title = nullptr;
    s.starInGameMode = pages::topBar(safe, "", &title);
    s.title = title;

    for (size_t p = 0; p < packCount; ++p) buildPackPages(safe, s, p);
    s.levelPageTemplate = makePage;

    // Page number between the two arrows.
    auto& bar = element(safe, "PageBar");
    // Nothing that takes taps under the banner: the bar starts where the banner's room ends.
    bar.rect()->anchor({0.5f, 0}).place({0, shell::kBannerRoom + 5 + kPageBarHeight / 2},
                                        {900, kPageBarHeight});
    auto& number = label(bar, "PageText", "1/1", 64, look::ink, true);
    number.gameObject().rect()->place({0, 0}, {360, 100});
    s.pageText = number;
    auto scroller = [ref = eng::Ref<menus::LevelScreen>(s)]() -> menus::ScrollSnapRect* {
        menus::LevelScreen* screen = ref.get();
        if (!screen || screen->currentPositionMode < 0 ||
            screen->currentPositionMode >= static_cast<int32_t>(screen->scrollSnapRects.size()))
            return nullptr;
        return screen->scrollSnapRects[static_cast<size_t>(screen->currentPositionMode)].get();
    };
    auto& prev =
        roundButton(bar, "PreviousPage", "round_blue", "icon_back", {0, 0}, kArrow, [scroller] {
            if (menus::ScrollSnapRect* snap = scroller()) snap->PreviousScreen();
        });
    prev.gameObject().rect()->place({-330, 0}, {kArrow, kArrow});
    auto& next =
        roundButton(bar, "NextPage", "round_blue", "icon_next", {0, 0}, kArrow, [scroller] {
            if (menus::ScrollSnapRect* snap = scroller()) snap->NextScreen();
        });
    next.gameObject().rect()->place({330, 0}, {kArrow, kArrow});

    auto& wide = safe.add<menus::LandscapePages>();
    for (const auto& scroll : s.levelsScrollRect)
        wide.views.emplace_back(*scroll->gameObject().rect());
    wide.bar = *bar.rect();
    wide.previous = *prev.gameObject().rect();
    wide.next = *next.gameObject().rect();
    wide.bottomRoom = shell::kBannerRoom + 10;
    wide.topRoom = pages::kTopBar - 40;
    wide.sidewaysTopRoom = pages::kTopBar - 90;
    wide.sidewaysNumberStrip = 60;
    wide.page = {kPageCell.x, kPageCell.y + 20};
    wide.landscapeArrow = kLandscapeArrow;
    return s;
}

}  // namespace scenes
