// Builds "Selectgame".
#include "scenes/select_game_scene.h"

#include "common/ui/sideways_places.h"
#include "engine/render/camera.h"
#include "scenes/consent_panel.h"
#include "scenes/dialog_kit.h"
#include "scenes/notice_layer.h"
#include "scenes/persistent_kit.h"
#include "scenes/progress_code_dialogs.h"
#include "scenes/ui_kit.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/first_scene_controller.h"
#include "shell/selectgame.h"

namespace scenes {

namespace {

using eng::Vec2;

// Text straight on the sky background: deep indigo, as white on the light sky cannot be read.
const eng::Color kOnSky = eng::Color::rgb(0x1b2566);

// A tappable card: illustration, name and a one-line description.
eng::GameObject& card(eng::GameObject& parent, const std::string& name, Vec2 pos,
                      const std::string& art, const std::string& title, const std::string& line,
                      eng::Color accent, std::function<void()> action) {
    // The card's own object carries the paper face and the button; the parts on it are children.
    // Accent and Picture are no raycast targets, so a tap on them reaches the face.
    auto& g = element(parent, name);
    g.rect()->place(pos, {880, 640});
    auto& face = g.add<eng::Image>("", palette::paper);
    face.cornerRadius(48);
    g.add<eng::Button>().onClick.subscribe(std::move(action));

    auto& band = image(g, "Accent", "", accent);
    band.cornerRadius(48);
    // The anchors span the card's width, so a width of 0 in the next line means as wide as the
    // card, 880 units. The pivot at the bottom makes the 190 units grow upwards from the edge.
    band.gameObject().rect()->anchors({0, 0}, {1, 0}).pivot({0.5f, 0});
    band.gameObject().rect()->place({0, 0}, {0, 190});
    band.raycastTarget(false);

    auto& pic = image(g, "Picture", art);
    // With the pivot at the top, -36 is the gap above the picture. It ends 36 + 390 = 426 units
    // down, 24 above the accent band, which begins at 640 - 190 = 450.
    pic.gameObject().rect()->anchor({0.5f, 1}).pivot({0.5f, 1});
    pic.gameObject().rect()->place({0, -36}, {520, 390});
    pic.aspect(4.f / 3);
    pic.raycastTarget(false);

    auto& t = label(g, "Title", title, 64, palette::white, true);
    t.gameObject().rect()->anchor({0.5f, 0}).place({0, 122}, {820, 80});
    auto& l = label(g, "Line", line, 38, palette::white);
    l.gameObject().rect()->anchor({0.5f, 0}).place({0, 56}, {820, 50});
    return g;
}

}  // namespace

// The order of creation matters: the controller comes before the buttons that call it, and the
// dialogs before the settings that are changed in their table.
void buildSelectGame(eng::Scene& scene) {
    auto& cam = scene.create("Main Camera");
    cam.add<eng::Camera>().background(eng::Color::rgb(0x5b7cfa));

    // Before the dialogs in the frame order: the back key that closes a dialog is not also
    // taken as a wish to quit.
    scene.create("FirstSceneController").add<shell::FirstSceneController>();
    auto& controllerObject = scene.create("Selectgame");
    // The cards and the consent panel capture this component by reference. It belongs to the same
    // scene as they do, so it must not be removed while they can still be clicked.
    auto& controller = controllerObject.add<shell::Selectgame>();

    auto& root = canvas(scene, "Canvas");
    holdsSideways(root);
    auto& bg = image(root, "Background", "bg_select");
    bg.gameObject().rect()->stretch();
    bg.raycastTarget(false);

    // The title and the gear keep clear of the notch; the cards sit in the middle.
    auto& safe = safeArea(root);
    auto& title = label(safe, "Title", "Puzzle Pair", 110, kOnSky, true);
    title.gameObject().rect()->anchor({0.5f, 1}).place({0, -190}, {1000, 140});
    auto& sub = label(safe, "Subtitle", "Pick a game", 48, kOnSky, true);
    sub.gameObject().rect()->anchor({0.5f, 1}).place({0, -300}, {1000, 70});

    // Upright, the cards cover 570 down to -70 and -130 down to -770, with 60 units between them.
    // The subtitle ends at 960 - 300 - 35 = 625 when there is no inset, so the upper card clears
    // it by 55.
    auto& block = card(root, "BlockCard", {0, 250}, "card_block", "Block Escape",
                       "Slide the blocks, free the red one", eng::Color::rgb(0xb01622),
                       [&controller] { controller.MoveBlock(); });
    auto& ball = card(root, "BallCard", {0, -450}, "card_ball", "Ball Track",
                      "Slide the tiles, join the track", eng::Color::rgb(0x1b635b),
                      [&controller] { controller.SlideBall(); });
    // Held sideways: the title above, the two cards side by side below it.
    auto& turned = root.add<common::SidewaysPlaces>();
    // The anchor stays at the top middle and only the distance shrinks, from 190 to 90, since the
    // turned canvas is 1080 units high instead of 1920.
    turned.add(*title.gameObject().rect(),
               common::SidewaysPlaces::at({0.5f, 1}, {0, -90}, {1000, 140}));
    turned.add(*sub.gameObject().rect(),
               common::SidewaysPlaces::at({0.5f, 1}, {0, -190}, {1000, 70}));
    // The cards keep their size. At x = -470 and 470 they cover -910 to -30 and 30 to 910, inside
    // the half width of 960. Their top at 210 stays below the subtitle, which ends at 540 - 190 -
    // 35 = 315.
    turned.add(*block.rect(), common::SidewaysPlaces::at({0.5f, 0.5f}, {-470, -110}, {880, 640}));
    turned.add(*ball.rect(), common::SidewaysPlaces::at({0.5f, 0.5f}, {470, -110}, {880, 640}));

    auto& gear = image(safe, "SettingsButton", "round_blue");
    gear.gameObject().rect()->anchor({1, 1}).place({-110, -110}, {150, 150});
    auto& gearIcon = image(gear.gameObject(), "Icon", "icon_settings");
    gearIcon.gameObject().rect()->place({0, 4}, {76, 76});
    gearIcon.raycastTarget(false);
    // No action is subscribed to this button; the ButtonOpenDialog on the same object names the
    // dialog. Its Settings type is the table index that addProgressCodeSettings fills further
    // down.
    gear.gameObject().add<eng::Button>();
    gear.gameObject().add<shell::ButtonOpenDialog>().dialogType = shell::DialogType::Settings;

    // The controller holds only a pointer to the panel, which the canvas owns. The callbacks go in
    // the order accept, cancel, privacy policy.
    controller.GDPR_Popup =
        &consentPanel(root, {[&controller] { controller.OnUserClickAccept(); },
                             [&controller] { controller.OnUserClickCancel(); },
                             [&controller] { controller.OnUserClickPrivacyPolicy(); }});
    // addDialogs has to run first: it gives the controller whose Settings entry is then replaced
    // by the one with the progress code rows.
    addProgressCodeSettings(addDialogs(scene));
    addPersistentServices(scene);
    addNoticeLayer(scene);
}

}  // namespace scenes
