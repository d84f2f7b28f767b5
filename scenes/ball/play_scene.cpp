// The ball game's play scene.
#include "scenes/ball/play_scene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ball/board.h"
#include "ball/board_fit.h"
#include "ball/board_help.h"
#include "ball/main_controller.h"
#include "ball/play_layout.h"
#include "ball/play_pause_button.h"
#include "ball/tile.h"
#include "ball/tile_art.h"
#include "common/c_utils.h"
#include "common/ui/interactable_look.h"
#include "common/ui/pulse.h"
#include "common/ui/sideways_places.h"
#include "engine/core/engine.h"
#include "scenes/ball/ball_kit.h"
#include "scenes/ball/play_demo.h"
#include "scenes/ball/tile_catalogue.h"
#include "scenes/ball/tile_templates.h"
#include "scenes/ball/video_offer.h"
#include "scenes/ui_kit.h"
#include "shell/currency_controller.h"
#include "shell/scene_navigation.h"

namespace scenes {

namespace {

using ball::kBoardSide;
using eng::Vec2;

// The frame art's tray is 560 of its 600 units.
constexpr float kFrameSide = kBoardSide * 600 / 560;
// Canvas units: the header's and the controls' heights, and the room kept around the board.
// Tight enough that the cells of the largest boards shipped (6 by 6) stay 48 dp wide on a 9:16
// phone.
constexpr float kHeader = 480;
constexpr float kControls = 310;
constexpr float kBoardMargin = 8;
// Held sideways: a narrower column and a slimmer frame (its tray 586 of 600 units) with a
// thinner margin, so the tiles of a 6 by 6 board stay 48 dp under the banner's room.
constexpr float kSidewaysHeader = 1010;
constexpr float kSlimFrameSide = kBoardSide * 600 / 586;
constexpr float kSidewaysBoardMargin = 4;

eng::Text& caption(eng::GameObject& parent, const std::string& name, const std::string& text,
                   Vec2 pos, Vec2 size, float fontSize, eng::Color color, bool bold = true) {
    auto& t = label(parent, name, text, fontSize, color, bold);
    t.gameObject().rect()->place(pos, size);
    return t;
}

// A round button with an icon; faded while it cannot be used.
eng::Button& controlButton(eng::GameObject& parent, const std::string& name, const std::string& art,
                           const std::string& icon, Vec2 pos, float size,
                           std::function<void()> action) {
    eng::Button& b = iconButton(parent, name, art, icon, pos, size, std::move(action));
    // Sits on the same object as the button, whose usable state it shows.
    b.gameObject().add<common::InteractableLook>();
    return b;
}

// A white card with a small caption over a number, placed from the middle of the header's top.
eng::Text& counterCard(eng::GameObject& parent, const std::string& name, const std::string& title,
                       Vec2 pos) {
    auto& card = image(parent, name, "", ballui::card);
    card.cornerRadius(36);
    card.raycastTarget(false);
    card.gameObject().rect()->anchor({0.5f, 1}).place(pos, {290, 140});
    caption(card.gameObject(), "Caption", title, {0, 36}, {270, 44}, 38, ballui::caption);
    return caption(card.gameObject(), "Value", "0", {0, -20}, {270, 74}, 62, ballui::ink);
}

// May return null; the button handlers test it before each call.
ball::Board* board() { return ball::Board::instance.get(); }

// ---- Parts of the screen -----------------------------------------------------------------

void buildHeader(eng::GameObject& safe, ball::Board& b, eng::Engine& engine) {
    // Positions below are from the middle of the header's top edge.
    auto& header = element(safe, "Header");
    header.rect()->anchors({0.5f, 1}, {0.5f, 1}).pivot({0.5f, 1});
    header.rect()->place({0, 0}, {1080, kHeader});
    auto top = [](eng::GameObject& g) { g.rect()->anchor({0.5f, 1}); };

    auto& home = controlButton(
        header, "HomeButton", "round_orange", "icon_home", {-440, -110}, 150, [&engine] {
            if (!ball::BaseController::IsLeaving())
                common::CUtils::LoadScene(engine, ball::BallScenes::kHome, true);
        });
    top(home.gameObject());
    // Pause: replay the level (after a confirmation), the level list, sound and music.
    eng::Button& pause = controlButton(header, "PauseButton", "round_blue", "icon_pause",
                                       {-285, -110}, 150, nullptr);
    pause.gameObject().add<ball::PlayPauseButton>();
    top(pause.gameObject());
    b.worldNameText =
        caption(header, "WorldName", "Pack 1", {0, -62}, {300, 56}, 44, ballui::onMint, true);
    b.levelNameText =
        caption(header, "LevelName", "Level 1", {0, -135}, {300, 96}, 76, ballui::onMint, true);
    b.levelNameText->shrinkToFit(0.7f);
    top(b.worldNameText->gameObject());
    top(b.levelNameText->gameObject());

    // Coins, and beside them the way to more: a video while one can be watched.
    auto& coins = image(header, "CoinBadge", "ball/coin_badge");
    coins.raycastTarget(false);
    coins.gameObject().rect()->place({420, -110}, {230, 90});
    top(coins.gameObject());
    auto& balance =
        caption(coins.gameObject(), "Balance", "0", {25, 0}, {140, 80}, 50, ballui::white);
    balance.gameObject().add<shell::CurrencyBallance>();
    eng::GameObject& offer = videoOffer(header, {228, -110});
    top(offer);
    // A hint the coins cannot pay for points at both.
    eng::Ref<eng::GameObject> offerRef(offer), coinsRef(coins.gameObject());
    b.onHintRefused.subscribe([offerRef, coinsRef] {
        for (const eng::Ref<eng::GameObject>& g : {offerRef, coinsRef})
            if (eng::GameObject* o = g.get()) common::Pulse::Once(*o);
    });

    b.currentMoveText = counterCard(header, "MovesCard", "MOVES", {-330, -290});
    // "Moves to go" under the move counter; shown only with its switch on.
    // A tab on the card's lower edge: the first level's goal line takes the row below.
    if (auto* help = b.gameObject().get<ball::BoardHelp>()) {
        auto& tab = image(header, "MovesToGo", "", eng::Color::rgb(0xffffff));
        tab.cornerRadius(20);
        tab.raycastTarget(false);
        tab.gameObject().rect()->anchor({0.5f, 1}).place({-330, -355}, {260, 40});
        eng::Text& toGo = caption(tab.gameObject(), "MovesToGoText", "to go: -", {0, 0}, {250, 40},
                                  38, ballui::ink);
        tab.gameObject().setActive(false);
        help->movesToGoText = toGo;
        help->movesToGoShown = tab.gameObject();
    }
    b.targetMoveText = counterCard(header, "TargetCard", "TARGET", {0, -290});
    b.bestMoveText = counterCard(header, "BestCard", "BEST", {330, -290});

    // In the narrower sideways column the corner controls and the coins come inwards.
    auto& turned = header.add<common::SidewaysPlaces>();
    // The title a little left and narrower, clear of the pause control and the video offer.
    const std::pair<eng::GameObject*, Vec2> inwards[] = {
        {&home.gameObject(), {-428, -110}},
        {&pause.gameObject(), {-273, -110}},
        {&b.worldNameText->gameObject(), {-48, -62}},
        {&b.levelNameText->gameObject(), {-48, -135}},
        {&offer, {175, -110}},
        {&coins.gameObject(), {373, -110}}};
    for (auto [g, at] : inwards) {
        const Vec2 size = g->rect()->sizeDelta();
        turned.add(*g->rect(),
                   common::SidewaysPlaces::at({0.5f, 1}, at, {std::min(size.x, 290.f), size.y}));
    }

    for (int i = 0; i < 3; ++i) {
        auto& slot = image(header, "StarSlot" + std::to_string(i), "ball/star_slot_empty");
        slot.raycastTarget(false);
        slot.gameObject().rect()->place({static_cast<float>(i - 1) * 120, -420}, {104, 104});
        top(slot.gameObject());
        auto& filled = image(slot.gameObject(), "Star", "ball/star_slot_filled");
        filled.raycastTarget(false);
        filled.gameObject().rect()->stretch();
        filled.gameObject().setActive(false);
        b.headerStarTransforms[static_cast<size_t>(i)] = filled.gameObject();
    }
}

void buildControls(eng::GameObject& safe, ball::Board& b) {
    auto& row = element(safe, "Controls");
    row.rect()->anchors({0.5f, 0}, {0.5f, 0}).pivot({0.5f, 0});
    row.rect()->place({0, 0}, {1000, kControls});
    // Positions below are from the row's middle.
    b.undoButton =
        controlButton(row, "UndoButton", "round_green", "icon_undo", {-300, 40}, 170, [] {
            if (ball::Board* x = board()) x->UndoMove();
        });
    // With "Hints from here" on, the help answers the button; otherwise the paid hint.
    auto& hint = controlButton(row, "HintButton", "round_orange", "icon_hint", {0, 40}, 170, [] {
        ball::Board* x = board();
        if (auto* help = x ? x->gameObject().get<ball::BoardHelp>() : nullptr)
            help->OnHintButton();
        else if (x)
            x->ShowHint();
    });
    if (auto* help = b.gameObject().get<ball::BoardHelp>()) {
        // While the help is being worked out: a dark round with three dots over the button.
        auto& mark = image(hint.gameObject(), "Thinking", "", eng::Color::rgb(0x173f3a, 0.8f));
        mark.cornerRadius(85);
        mark.raycastTarget(false);
        mark.gameObject().rect()->stretch();
        caption(mark.gameObject(), "Dots", "...", {0, 8}, {170, 80}, 70, ballui::white);
        mark.gameObject().setActive(false);
        help->thinkingMark = mark.gameObject();
    }
    b.redoButton = controlButton(row, "RedoButton", "round_green", "icon_redo", {300, 40}, 170, [] {
        if (ball::Board* x = board()) x->RedoMove();
    });
    const std::pair<const char*, float> captions[] = {{"Undo", -300}, {"Hint", 0}, {"Redo", 300}};
    for (auto [text, x] : captions)
        caption(row, std::string(text) + "Caption", text, {x, -85}, {240, 50}, 40, ballui::onMint,
                true);
    // The hint's price sits on its button's shoulder.
    auto& price = image(row, "HintPrice", "ball/coin_badge");
    price.raycastTarget(false);
    price.gameObject().rect()->place({110, 122}, {180, 66});
    caption(price.gameObject(), "Price", std::to_string(ball::Board::kHintPrice), {20, 1},
            {110, 52}, 38, ballui::white, true);
}

// The board: frame, rectangle of tiles, hint cells and ball, scaled to fit between header and
// controls.
ball::Board& buildBoard(eng::GameObject& safe) {
    auto& area = element(safe, "BoardArea");
    area.rect()->stretch(0, kControls, 0, kHeader);
    auto& root = element(area, "Board");
    root.rect()->place({0, 0}, {kFrameSide, kFrameSide});
    auto& fit = root.add<ball::BoardFit>();
    fit.area = area.rect();
    fit.size = {kFrameSide, kFrameSide};
    fit.margin = kBoardMargin;

    auto& frame = image(root, "Frame", "ball/board_frame");
    frame.raycastTarget(false);
    frame.gameObject().rect()->stretch();
    auto& slim = image(root, "SlimFrame", "ball/board_frame_slim");
    slim.raycastTarget(false);
    slim.gameObject().rect()->stretch();
    slim.gameObject().setActive(false);
    fit.frame = frame.gameObject();
    fit.sidewaysFrame = slim.gameObject();
    fit.sidewaysSize = {kSlimFrameSide, kSlimFrameSide};
    fit.sidewaysMargin = kSidewaysBoardMargin;
    // Children of these three are placed in board units from the board's lower-left corner.
    auto layer = [&](const std::string& name) -> eng::GameObject& {
        auto& g = element(root, name);
        g.rect()->pivot({0, 0});
        g.rect()->place({-kBoardSide / 2, -kBoardSide / 2}, {kBoardSide, kBoardSide});
        return g;
    };
    auto& tiles = layer("BoardRect");
    auto& hints = layer("HintRegion");
    auto& ballLayer = layer("BallRegion");
    auto& b = tiles.add<ball::Board>();
    b.rt = tiles.rect();
    b.hintRegion = hints;
    b.ballRegion = ballLayer;
    // The help from here: its cells over the hint's, the glow and the arrow over the tiles.
    auto& help = tiles.add<ball::BoardHelp>();
    help.helpRegion = layer("HelpRegion");
    auto& marks = layer("HelpMarks");
    auto& glow = image(marks, "HelpGlow", "", eng::Color::rgb(0xffe45c, 0.45f));
    glow.cornerRadius(24);
    glow.raycastTarget(false);
    glow.gameObject().rect()->anchor({0, 0});
    help.glow = glow.gameObject();
    auto& arrow = image(marks, "HelpArrow", "exit_arrow");
    arrow.raycastTarget(false);
    arrow.gameObject().rect()->anchor({0, 0});
    help.arrow = arrow.gameObject();
    return b;
}

// The play scene; a daily one plays the opened daily and leads back home.
void buildPlay(eng::Scene& scene, bool daily) {
    eng::Engine& engine = scene.engine();
    // The controllers come first: they start before the board does.
    auto& controllers = scene.create("Controllers");
    auto& mc = controllers.add<ball::MainController>();
    mc.daily = daily;
    auto& art = controllers.add<ball::TileArt>();
    fillTileCatalogue(art);
    fillTileTemplates(art);
    // The back key leads to the level list (a daily's home) while no dialog is showing.
    auto& back = scene.create("BackKey").add<shell::GotoScene>();
    const int way = daily ? ball::BallScenes::kHome : ball::BallScenes::kLevelList;
    back.sceneIndex = way;
    back.useScreenFader = true;
    back.useKeyCode = true;

    const BallScreen screen = ballScreen(scene);
    eng::GameObject& ui = *screen.canvas;
    eng::GameObject& safe = *screen.safe;

    ball::Board& b = buildBoard(safe);
    buildHeader(safe, b, engine);
    buildControls(safe, b);
    if (!daily) addFirstLevelDemo(safe, b);
    auto& layout = safe.add<ball::PlayLayout>();
    layout.header = safe.find("Header")->rect();
    layout.controls = safe.find("Controls")->rect();
    layout.boardArea = safe.find("BoardArea")->rect();
    layout.headerSize = {1080, kHeader};
    layout.sidewaysHeaderWidth = kSidewaysHeader;
    layout.controlsSize = {1000, kControls};

    auto& flying = element(ui, "StarFlyingRegion");
    flying.rect()->stretch();
    flying.rect()->pivot({0, 0});
    b.starFlyingRegion = flying;

    // The pause dialog's way out is the back key's.
    ballServices(scene, mc, daily ? "BallDaily" : "BallPlay", way);
}

}  // namespace

void buildBallPlay(eng::Scene& scene) { buildPlay(scene, false); }

void buildBallDaily(eng::Scene& scene) { buildPlay(scene, true); }

}  // namespace scenes
