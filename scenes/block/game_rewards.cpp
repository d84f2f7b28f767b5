// Builds the balance badge and the rewards panel.
#include "scenes/block/game_rewards.h"

#include "menus/hint_price_look.h"
#include "menus/reward_panel.h"
#include "menus/update_coin_move_block.h"
#include "scenes/block/game_widgets.h"
#include "scenes/dialog_kit.h"

namespace scenes {

// The returned object is the pill itself, named by the caller, so other builders can find it by
// that name to move beside it or fade it.
eng::GameObject& balanceBadge(eng::GameObject& parent, const std::string& name, eng::Vec2 pos) {
    auto& pill = image(parent, name, "", look::card);
    pill.cornerRadius(50);
    pill.raycastTarget(false);
    pill.gameObject().rect()->anchor({0.5f, 1}).place(pos, {300, 100});
    auto& star = image(pill.gameObject(), "Star", "star");
    star.gameObject().rect()->anchor({0, 0.5f}).place({60, 0}, {80, 80});
    star.raycastTarget(false);
    auto& value =
        caption(pill.gameObject(), "Balance", "0", {40, 0}, {180, 90}, 58, look::ink, true);
    // The "0" above is only a starting text; this component sits on the same object as the text it
    // keeps live.
    value.gameObject().add<menus::UpdateCoinMoveBlock>();
    return pill.gameObject();
}

// The pill must hang under parent, not under control: a CanvasGroup fades everything below it, so
// a price inside control would dim too. On the game screen, pos {78, 100} lands by the top right
// corner {75, 100} of the 150-wide hint button centred at {0, 25}.
void hintPriceBadge(eng::GameObject& parent, eng::GameObject& control, eng::Vec2 pos) {
    auto& pill = image(parent, "HintPrice", "", look::lockBadge);
    pill.cornerRadius(28);
    pill.raycastTarget(false);
    pill.gameObject().rect()->place(pos, {124, 56});
    auto& star = image(pill.gameObject(), "Star", "star");
    star.gameObject().rect()->anchor({0, 0.5f}).place({30, 0}, {44, 44});
    star.raycastTarget(false);
    auto& price = caption(pill.gameObject(), "Price", "", {20, 0}, {70, 50}, 38, look::white, true);
    auto& fade = control.add<eng::CanvasGroup>();
    auto& look = control.add<menus::HintPriceLook>();
    look.group = fade;
    look.price = price;
}

eng::GameObject& buildRewardPanel(eng::GameObject& canvas) {
    auto& shade = blocker(canvas, "RewardPanel");
    auto& reward = shade.add<menus::RewardPanel>();
    auto& p = sidewaysPanel(shade, "Container", {880, 1100});
    caption(p, "Title", "More stars", {0, 400}, {760, 110}, 88, look::ink, true);
    // Measured from the panel's top edge, unlike the centred title: 550 - 260 puts it at 290, just
    // under the title's lower edge at 345.
    balanceBadge(p, "PanelBalance", {0, -260});
    auto& body = caption(p, "Body", "Not enough stars yet. Watch a short video to earn 5 stars.",
                         {0, 60}, {700, 200}, 46, look::caption);
    body.wrap(true);
    // The button handlers hold plain pointers; both buttons are descendants of the shade they
    // point into.
    menus::RewardPanel* self = &reward;
    textButton(p, "VideoButton", "Watch video", "button_green", {0, -170}, {600, 170},
               [self] { self->onRewardVideoButton(); });
    eng::GameObject* shadeObject = &shade;
    textButton(p, "CloseButton", "Close", "button_grey", {0, -370}, {460, 150},
               [shadeObject] { shadeObject->setActive(false); });
    shade.setActive(false);
    return shade;
}

}  // namespace scenes
