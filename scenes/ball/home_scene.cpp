// Builds the ball game's home.
#include "scenes/ball/home_scene.h"

#include "ball/base_controller.h"
#include "ball/daily_puzzle.h"
#include "ball/format/level.h"
#include "ball/home_controller.h"
#include "ball/prefs.h"
#include "common/c_utils.h"
#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "scenes/ball/ball_kit.h"
#include "scenes/consent_panel.h"
#include "scenes/daily_kit.h"
#include "scenes/ui_kit.h"
#include "shell/banner_room.h"
#include "shell/development_only.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/scene_navigation.h"

namespace scenes {

namespace {

using eng::Vec2;

// Canvas units from the safe area's bottom edge to the middle of the row of small buttons.
constexpr float kBottomRow = 130;

// A round button with an icon and a caption under it.
eng::GameObject& roundButton(eng::GameObject& parent, const std::string& name,
                             const std::string& art, const std::string& icon,
                             const std::string& text, float x) {
    auto& face = image(parent, name, art);
    face.gameObject().rect()->place({x, 20}, {150, 150});
    auto& i = image(face.gameObject(), "Icon", icon);
    i.gameObject().rect()->place({0, 4}, {80, 80});
    i.raycastTarget(false);
    face.gameObject().add<eng::Button>();
    auto& caption = label(parent, name + "Caption", text, 40, ballui::onMint, true);
    caption.gameObject().rect()->place({x, -85}, {225, 50});
    caption.shrinkToFit(0.75f);
    caption.raycastTarget(false);
    return face.gameObject();
}

// Every world and level of both modes open: the developer switch's work, which needs the ball
// game's progress store.
void unlockEverything(eng::Engine& engine) {
    for (ball::Mode mode : {ball::Mode::NoStar, ball::Mode::Star})
        for (int w = 0; w < ball::Const::NUMWORLD; ++w) {
            ball::Prefs::UnlockWorld(engine.prefs(), mode, w);
            ball::Prefs::SetUnlockedLevel(engine.prefs(), mode, w, ball::Const::NUMLEVEL);
        }
}

// The dailies' panel opens the daily play scene on the chosen date; the statistics are the
// whole game's.
void wireBallDailies(eng::Engine& engine, const DailyPanels& panels) {
    panels.daily->play = [&engine](const common::daily::Date& date) {
        if (!ball::DailyLevel(engine, date) || ball::BaseController::IsLeaving()) return;
        ball::OpenDaily(engine, date);
        common::CUtils::LoadScene(engine, engine.sceneIndex("BallDaily"), true);
    };
    panels.daily->optimal = [&engine](const common::daily::Date& date) {
        const ball::Level* level = ball::DailyLevel(engine, date);
        return level ? level->targetMove : 0;
    };
    panels.stats->gather = [&engine] { return ball::GatherStats(engine); };
}

}  // namespace

void buildBallHome(eng::Scene& scene) {
    eng::Engine& engine = scene.engine();
    auto& controllers = scene.create("HomeController");
    auto& home = controllers.add<ball::HomeController>();
    auto& dev = controllers.add<shell::DevelopmentOnly>();
    dev.unlockAll = [&engine] { unlockEverything(engine); };
    // The back key goes to game selection while no dialog is showing.
    auto& back = scene.create("BackKey").add<shell::GotoScene>();
    back.sceneIndex = engine.sceneIndex(ball::BallScenes::kSelect);
    back.useScreenFader = true;
    back.useKeyCode = true;

    const BallScreen screen = ballScreen(scene);
    eng::GameObject& safe = *screen.safe;

    auto& title = label(safe, "Title", "Ball Track", 120, ballui::onMint, true);
    title.gameObject().rect()->anchor({0.5f, 1}).place({0, -230}, {1000, 150});
    title.raycastTarget(false);
    auto& sub = label(safe, "Subtitle", "Slide the tiles, join the track", 44, ballui::onMint);
    sub.gameObject().rect()->anchor({0.5f, 1}).place({0, -335}, {1000, 70});
    sub.raycastTarget(false);

    auto& picture = image(safe, "Picture", "card_ball");
    picture.gameObject().rect()->place({0, 220}, {560, 420});
    picture.aspect(4.f / 3);
    picture.raycastTarget(false);

    // Play: continue where the player left off.
    auto& play = image(safe, "PlayButton", "button_green");
    play.gameObject().rect()->place({0, -140}, {620, 210});
    play.gameObject().add<eng::Button>().onClick.subscribe([&home] { home.OnPlayClick(); });
    auto& txt = label(play.gameObject(), "Label", "PLAY", 84, ballui::white, true);
    txt.gameObject().rect()->stretch(0, 12, 0, 0);
    txt.raycastTarget(false);
    home.playButton = play.gameObject();
    home.txtPlay = txt;

    auto& worlds = image(safe, "WorldsButton", "button_blue");
    worlds.gameObject().rect()->place({-200, -400}, {380, 160});
    worlds.gameObject().add<eng::Button>().onClick.subscribe([&home] { home.OnClick(0); });
    auto& worldsText = label(worlds.gameObject(), "Label", "Worlds", 64, ballui::white, true);
    worldsText.gameObject().rect()->stretch(0, 10, 0, 0);
    worldsText.raycastTarget(false);

    // The dailies and the statistics, beside the worlds and along the bottom.
    const DailyPanels panels = addDailyPanels(scene, "ball");
    wireBallDailies(engine, panels);
    auto& dailyButton = image(safe, "DailyButton", "button_blue");
    dailyButton.gameObject().rect()->place({200, -400}, {380, 160});
    common::daily::DailyPanel* dailyPanel = panels.daily;
    dailyButton.gameObject().add<eng::Button>().onClick.subscribe(
        [dailyPanel] { dailyPanel->Open(); });
    auto& dailyText = label(dailyButton.gameObject(), "Label", "Daily", 64, ballui::white, true);
    dailyText.gameObject().rect()->stretch(0, 10, 0, 0);
    dailyText.raycastTarget(false);

    // The small buttons along the bottom move up to the marker while a banner is shown.
    auto& row = element(safe, "BottomRow");
    row.rect()->anchor({0.5f, 0}).place({0, 0}, {900, 240});
    row.localPosition({0, kBottomRow, 0});
    auto& rowWithAd = element(safe, "BottomRowWithBanner");
    rowWithAd.rect()->anchor({0.5f, 0}).place({0, 0}, {900, 240});
    rowWithAd.localPosition({0, kBottomRow + shell::kBannerRoom, 0});
    home.noAdTransforms.emplace_back(row);
    home.hasAdTransforms.emplace_back(rowWithAd);

    roundButton(row, "BackButton", "round_orange", "icon_back", "Games", -345)
        .get<eng::Button>()
        ->onClick.subscribe([&home] { home.gotoMainMenu(); });
    auto& settings =
        roundButton(row, "SettingsButton", "round_blue", "icon_settings", "Settings", -115);
    settings.add<shell::ButtonOpenDialog>().dialogType = shell::DialogType::Settings;
    common::daily::StatsPanel* statsPanel = panels.stats;
    roundButton(row, "StatsButton", "round_blue", "icon_stats", "Statistics", 115)
        .get<eng::Button>()
        ->onClick.subscribe([statsPanel] { statsPanel->Open(); });
    roundButton(row, "StoreButton", "round_green", "star", "Store", 345)
        .get<eng::Button>()
        ->onClick.subscribe([&home] { home.OnClickMoreGame(); });

    // Held sideways: the picture and the name on the left, the buttons on the right.
    auto& turned = safe.add<common::SidewaysPlaces>();
    auto at = [&turned](eng::GameObject& g, eng::Vec2 pos, eng::Vec2 size) {
        turned.add(*g.rect(), common::SidewaysPlaces::at({0.5f, 0.5f}, pos, size));
    };
    at(picture.gameObject(), {-520, 150}, {560, 420});
    at(title.gameObject(), {-520, -150}, {1000, 150});
    at(sub.gameObject(), {-520, -250}, {1000, 70});
    at(play.gameObject(), {520, 250}, {620, 210});
    at(worlds.gameObject(), {320, 45}, {380, 160});
    at(dailyButton.gameObject(), {720, 45}, {380, 160});
    // The row and its banner marker together: the banner keeps below the centred column.
    at(row, {520, -230}, {900, 240});
    at(rowWithAd, {520, -230}, {900, 240});

    home.GDPR_Popup = &consentPanel(*screen.canvas, {[&home] { home.OnUserClickAccept(); },
                                                     [&home] { home.OnUserClickCancel(); },
                                                     [&home] { home.OnUserClickPrivacyPolicy(); }});

    ballServices(scene, home, "Home");
}

}  // namespace scenes
