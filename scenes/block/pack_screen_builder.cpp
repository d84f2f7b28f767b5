// The pack list screen: top bar, a masked vertical scroll view whose content stacks one row per
// pack, and the card template the list clones as rows come into view.
#include "scenes/block/pack_screen_builder.h"

#include "common/ui/sideways_places.h"
#include "common/ui_animation.h"
#include "engine/core/engine.h"
#include "menus/button_sound.h"
#include "menus/screen_manager.h"
#include "menus/star_balance_label.h"
#include "scenes/block/game_widgets.h"
#include "scenes/ui_kit.h"
#include "shell/banner_room.h"

namespace scenes {

namespace {

using eng::Vec2;

constexpr Vec2 kCardSize{960, 300};
// Held sideways: three rows of cards fit between the top bar and the banner at full size, two
// side by side across a 16:9 phone.
constexpr Vec2 kSidewaysCardSize{820, 160};
constexpr float kCardSpacing = 30;

using Place = common::SidewaysPlaces::Place;
Place at(Vec2 position, Vec2 size) {
    return common::SidewaysPlaces::at({0.5f, 0.5f}, position, size);
}

// The sideways card: the banner smaller on the left, the name over the level caption and the
// progress on one line, the lock badge or play mark flatter on the right.
void sidewaysCard(eng::GameObject& card) {
    auto& places = card.add<common::SidewaysPlaces>();
    const std::pair<const char*, Place> moves[] = {
        {"Banner", at({-310, 0}, {160, 120})},
        {"PackName", at({-45, 32}, {320, 70})},
        {"ProgressCaption", at({-130, -36}, {150, 46})},
        {"Progress", at({40, -36}, {170, 64})},
        {"Locked", at({260, 0}, {260, 130})},
        {"LockIcon", at({-85, 0}, {60, 60})},
        {"PriceStar", at({-30, 0}, {48, 48})},
        {"Price", at({59, 0}, {110, 70})},
        {"ShowLevel", at({320, 0}, {130, 130})},
        {"PlayIcon", at({0, 3}, {70, 70})},
    };
    for (const auto& [name, place] : moves)
        if (eng::GameObject* g = card.find(name)) places.add(*g->rect(), place);
}

// One pack card: banner on the left, name and progress in the middle, and on the right either
// the lock badge with the price or a play mark. The whole card is the tap target.
eng::GameObject& makeCard(eng::GameObject& parent) {
    auto& g = element(parent, "PackCard");
    g.rect()->sizeDelta(kCardSize);
    auto& bg = g.add<eng::Image>("", look::packCard);
    bg.cornerRadius(44);
    auto& button = g.add<eng::Button>();
    g.add<menus::ButtonSoundMovetheBlock>();
    auto& card = g.add<menus::PackListItem>();

    card.banner =
        decoration(g, "Banner", menus::PackListItem::kDefaultBanner, {-320, 0}, {280, 210});
    // The texts end 30 units short of the badge on the right (from x = 230), the name 40.
    // The name ends 40 short of the badge and shrinks a little rather than run up to it.
    card.gameModeText = caption(g, "PackName", "", {30, 55}, {340, 80}, 54, look::ink, true,
                                eng::DrawCommand::Align::Left);
    card.gameModeText->shrinkToFit(0.8f);
    caption(g, "ProgressCaption", "LEVEL", {40, -25}, {360, 46}, 38, look::caption, true,
            eng::DrawCommand::Align::Left);
    card.levelText = caption(g, "Progress", "1/1", {40, -80}, {360, 64}, 52, look::ink, true,
                             eng::DrawCommand::Align::Left);

    auto& lock = decoration(g, "Locked", "", {335, 0}, {210, 210}, look::lockBadge);
    lock.cornerRadius(48);
    decoration(lock.gameObject(), "LockIcon", "icon_lock", {0, 42}, {92, 92});
    decoration(lock.gameObject(), "PriceStar", "star", {-62, -52}, {56, 56});
    card.starRequestText = caption(lock.gameObject(), "Price", "0", {26, -52}, {104, 70}, 54,
                                   look::white, true, eng::DrawCommand::Align::Left);
    card.locked = lock.gameObject();
    card.rectLocked = lock.gameObject().rect();

    auto& open = decoration(g, "ShowLevel", "round_green", {335, 0}, {170, 170});
    decoration(open.gameObject(), "PlayIcon", "icon_play", {0, 4}, {90, 90});
    card.showLevel = open.gameObject();

    sidewaysCard(g);

    button.onClick.subscribe([ref = eng::Ref<menus::PackListItem>(card)] {
        if (menus::PackListItem* c = ref.get()) c->OnEventClicked();
    });
    return g;
}

}  // namespace

namespace pages {

void swipeTransitions(menus::Screen& s) {
    // The loop goes over pointers so that the settings are written into the screen's own two
    // transitions; showing and hiding thus take the same 0.35 seconds.
    for (menus::Screen::TransitionInfo* info : {&s.showTransition, &s.hideTransition}) {
        info->animate = true;
        info->animationType = menus::Screen::TransitionInfo::Type::Swipe;
        info->animationDuration = 0.35f;
        info->animationStyle = common::UIAnimation::Style::EaseOut;
    }
}

void goBack(eng::Engine& engine) {
    menus::ScreenManager* screens = menus::ScreenManager::Instance(engine);
    if (!screens) return;
    // The empty case is handled first because back() needs at least one entry. With nothing to
    // return to, the button leads home.
    if (screens->backStack.empty())
        screens->Home();
    else
        screens->Back(screens->backStack.back());
}

eng::Text& topBar(eng::GameObject& screen, const std::string& title, eng::Text** titleOut) {
    eng::Engine& engine = screen.engine();
    auto& back = roundButton(screen, "BackButton", "round_orange", "icon_back", {0, 0}, 150,
                             [&engine] { goBack(engine); });
    back.gameObject().rect()->anchor({0, 1}).place({115, -115}, {150, 150});

    // Between the back control (to x = 190) and the star counter (from 30 + 230 short of the
    // right edge), with room to spare on both sides.
    auto& t = caption(screen, "Title", title, {0, -115}, {500, 110}, 80, look::ink, true);
    t.gameObject().rect()->anchor({0.5f, 1});
    if (titleOut) *titleOut = &t;

    auto& pill = decoration(screen, "StarBalance", "", {0, 0}, {230, 110}, look::pill);
    pill.cornerRadius(55);
    pill.gameObject().rect()->anchor({1, 1}).place({-145, -115}, {230, 110});
    decoration(pill.gameObject(), "Star", "star", {-72, 2}, {68, 68});
    // Left-aligned a clear gap after the star, whatever the number of digits.
    auto& count = caption(pill.gameObject(), "StarCount", "0", {38, 0}, {116, 80}, 56, look::ink,
                          true, eng::DrawCommand::Align::Left);
    count.gameObject().add<menus::StarBalanceLabel>();
    return count;
}

}  // namespace pages

menus::PackScreen& buildPackScreen(eng::GameObject& screenRoot, const std::string& id) {
    auto& g = element(screenRoot, "Screen_" + id);
    g.rect()->stretch();
    auto& s = g.add<menus::PackScreen>();
    s.id = id;
    pages::swipeTransitions(s);

    auto& bg = image(g, "Background", "bg_block");
    bg.gameObject().rect()->stretch();
    bg.raycastTarget(false);
    auto& safe = safeArea(g);
    s.starAllModeText = pages::topBar(safe, "Packs", nullptr);

    // The viewport catches drags between the cards too: a transparent picture is still a target.
    auto& view = element(safe, "PackScroll");
    view.rect()->stretch(0, shell::kBannerRoom + 10, 0, pages::kTopBar);
    view.add<eng::Image>("", eng::Color{1, 1, 1, 0});
    view.add<eng::RectMask>();
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.horizontal(false);
    scroll.vertical(true);

    auto& content = element(view, "PackList");
    content.rect()->anchors({0, 1}, {1, 1});
    content.rect()->pivot({0.5f, 1});
    content.rect()->place({0, 0}, {0, 0});
    auto& column = content.add<common::ExpandableListLayout>();
    column.spacing = kCardSpacing;
    column.columnSpacing = kCardSpacing * 2;
    column.padding = {0, 0, 20, 60};
    s.packListLayout = column;
    scroll.content(content.rect());

    s.packListContainer = content.rect();
    s.packScrollRect = scroll;
    s.packItemTemplate = {makeCard, kCardSize};
    s.sidewaysItemSize = kSidewaysCardSize;
    return s;
}

}  // namespace scenes
