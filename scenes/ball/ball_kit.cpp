// Builds the pieces every ball-game scene shares.
#include "scenes/ball/ball_kit.h"

#include "engine/render/camera.h"
#include "scenes/ball/ball_dialogs.h"
#include "scenes/dialog_kit.h"
#include "scenes/notice_layer.h"
#include "scenes/persistent_kit.h"
#include "scenes/ui_kit.h"
#include "shell/admob_controller.h"
#include "shell/banner_room.h"
#include "shell/currency_controller.h"
#include "shell/scene_navigation.h"

namespace scenes {

// Lays out the frame of a ball scene and connects the scene's controller to the shared services.
// ballScreen comes first, because the safe area it returns is the parent ballHeader builds into;
// ballServices needs a controller that already exists. Nothing is kept between calls: each
// function hands back references or pointers to objects it has just added to the scene.
BallScreen ballScreen(eng::Scene& scene) {
    scene.create("Main Camera").add<eng::Camera>().background(ballui::sky);
    auto& root = canvas(scene, "Canvas");
    holdsSideways(root);
    auto& bg = image(root, "Background", "bg_ball");
    bg.gameObject().rect()->stretch();
    bg.raycastTarget(false);
    auto& safe = safeArea(root, shell::kBannerRoom);
    return {&root, &safe};
}

eng::Text& ballHeader(eng::GameObject& safe, const std::string& title, int backScene) {
    auto& header = element(safe, "Header");
    // The anchors span the parent's whole top edge, so the width of 0 on the next line means "as
    // wide as the safe area"; only the height is a real size.
    header.rect()->anchors({0, 1}, {1, 1}).pivot({0.5f, 1});
    header.rect()->place({0, 0}, {0, kBallHeader});

    auto& back = image(header, "BackButton", "round_orange");
    back.gameObject().rect()->anchor({0, 0.5f}).place({120, 0}, {150, 150});
    auto& icon = image(back.gameObject(), "Icon", "icon_back");
    icon.gameObject().rect()->place({0, 4}, {80, 80});
    icon.raycastTarget(false);
    back.gameObject().add<eng::Button>();
    // One component serves both the tap and the Escape key, so the two cannot lead to different
    // scenes.
    auto& go = back.gameObject().add<shell::ButtonGotoScene>();
    go.sceneIndex = backScene;
    go.useScreenFader = true;
    go.useKeyCode = true;
    go.keyCode = eng::Key::Escape;

    auto& t = label(header, "Title", title, 84, ballui::onMint, true);
    t.gameObject().rect()->place({0, 0}, {560, 110});
    t.raycastTarget(false);

    auto& coins = image(header, "CoinBadge", "ball/coin_badge");
    coins.raycastTarget(false);
    coins.gameObject().rect()->anchor({1, 0.5f}).place({-175, 0}, {270, 90});
    auto& balance = label(coins.gameObject(), "Balance", "0", 50, ballui::white, true);
    balance.gameObject().rect()->place({27, 0}, {160, 80});
    balance.raycastTarget(false);
    balance.gameObject().add<shell::CurrencyBallance>();
    return t;
}

shell::DialogController& ballServices(eng::Scene& scene, ball::BaseController& controller,
                                      const std::string& sceneName, int pauseExit) {
    // Only the function is stored here; this call does not run it.
    controller.gameMaster = addPersistentServices;
    controller.sceneName = sceneName;
    scene.create("Ads").add<shell::AdmobController>();
    auto& manager = addDialogs(scene, {pauseExit});
    // The ball dialogs go into the table of the manager addDialogs has just returned, so this
    // cannot move above it.
    addBallDialogs(manager);
    // "Progress can't be saved right now" shows over every ball screen too, above the banner.
    addNoticeLayer(scene, shell::kBannerRoom);
    return manager;
}

}  // namespace scenes
