// Builds the world list: one card per world in a scroll view.
#include "scenes/ball/world_list_scene.h"

#include <string>

#include "ball/format/level.h"
#include "ball/unlock_package_dialog.h"
#include "ball/world_controller.h"
#include "ball/world_item.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/ball/ball_kit.h"
#include "scenes/ball/video_offer.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using eng::Vec2;

// Canvas units: a card (the art is 800 by 320) and the distance between two cards' middles.
constexpr Vec2 kCard{900, 360};
constexpr float kPitch = 400;
constexpr float kListPadding = 30;
// Header units from its edges: the video offer's middle from the right (left of the coins), the
// title's room from the left (past the back button).
constexpr float kOfferFromRight = 400;
constexpr float kTitleLeft = 215;

// Indexed by world number without a bounds check, so it needs at least NUMWORLD names.
const char* const kWorldNames[] = {"Meadow", "Desert", "Sea", "Snow", "Night"};

// Builds one card and hands its changing parts (button, progress text, lock overlay) to the
// WorldItem. The texts and overlay take no raycasts, so a tap on them still reaches the card's
// button.
void worldCard(eng::GameObject& content, int world) {
    const std::string n = std::to_string(world);
    auto& card = image(content, "World_" + n, "ball/world_" + n);
    // Measured down from the top of the content: card 0 has its middle at -30 - 180 = -210, card 1
    // at -610.
    card.gameObject().rect()->anchor({0.5f, 1}).place(
        {0, -kListPadding - kCard.y / 2 - kPitch * static_cast<float>(world)}, kCard);
    auto& button = card.gameObject().add<eng::Button>();
    auto& item = card.gameObject().add<ball::WorldItem>();
    item.button = button;

    // The right part of the card, beside its picture window, holds the texts.
    auto& name = label(card.gameObject(), "Name", "Pack " + std::to_string(world + 1), 64,
                       ballui::white, true);
    name.gameObject().rect()->place({160, 70}, {520, 90});
    name.raycastTarget(false);
    auto& place = label(card.gameObject(), "Place", kWorldNames[world], 40, ballui::white);
    place.gameObject().rect()->place({160, 5}, {520, 60});
    place.raycastTarget(false);
    auto& progress = label(card.gameObject(), "Progress", "", 54, ballui::white, true);
    progress.gameObject().rect()->place({160, -75}, {520, 80});
    progress.raycastTarget(false);
    item.progress = progress;

    auto& lock = image(card.gameObject(), "Locked", "ball/world_locked");
    lock.gameObject().rect()->stretch();
    lock.raycastTarget(false);
    // A child of the overlay, so it shows and hides with it; it sits exactly where the progress
    // text is.
    auto& hint = label(lock.gameObject(), "Hint", "Locked", 54, ballui::white, true);
    hint.gameObject().rect()->place({160, -75}, {520, 80});
    hint.raycastTarget(false);
    item.lockedImage = lock.gameObject();
}

}  // namespace

void buildWorldList(eng::Scene& scene) {
    auto& controllers = scene.create("WorldController");
    auto& worlds = controllers.add<ball::WorldController>();

    const BallScreen screen = ballScreen(scene);
    worlds.rootCanvas = screen.canvas->rect();
    eng::Text& title = ballHeader(*screen.safe, "Worlds", ball::BallScenes::kHome);
    // The video offer sits left of the coins; the title keeps to the room between it and the
    // back button.
    eng::GameObject& header = *title.gameObject().parent();
    videoOffer(header, {-kOfferFromRight, 0}).rect()->anchor({1, 0.5f});
    title.gameObject().rect()->stretch(kTitleLeft, (kBallHeader - 110) / 2,
                                       kOfferFromRight + kVideoOfferSide / 2 + 20,
                                       (kBallHeader - 110) / 2);
    title.shrinkToFit(0.7f);

    auto& view = element(*screen.safe, "Scroll View");
    view.rect()->stretch(0, 0, 0, kBallHeader);
    view.add<eng::Image>("", eng::Color{1, 1, 1, 0});  // catches drags between the cards
    view.add<eng::RectMask>();
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.horizontal(false);

    auto& content = element(view, "Content");
    content.rect()->anchors({0, 1}, {1, 1}).pivot({0.5f, 1});
    content.rect()->place({0, 0}, {0, 2 * kListPadding + kCard.y +
                                          kPitch * static_cast<float>(ball::Const::NUMWORLD - 1)});
    scroll.content(content.rect());
    worlds.scrollContent = content;
    for (int w = 0; w < ball::Const::NUMWORLD; ++w) worldCard(content, w);

    shell::DialogController& dialogs = ballServices(scene, worlds, "WorldList");
    // A world bought for coins refreshes the whole list.
    auto& unlock = dialogs.baseDialogs[static_cast<size_t>(shell::DialogType::UnlockPackage)];
    unlock = [make = std::move(unlock), list = eng::Ref<ball::WorldController>(worlds)](
                 eng::GameObject& parent) -> shell::Dialog& {
        shell::Dialog& d = make(parent);
        if (auto* offer = dynamic_cast<ball::UnlockPackageDialog*>(&d))
            offer->onWorldUnlocked.subscribe([list] {
                if (ball::WorldController* w = list.get()) w->UpdateUI();
            });
        return d;
    };
}

}  // namespace scenes
