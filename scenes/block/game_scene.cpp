// Builds "Game": the camera and background, the controllers, the main screen, the game screen
// with its labels, controls and the board, the win, pause and settings popups, and the sound.
#include "scenes/block/game_scene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "block/booster_manager.h"
#include "block/game_manager.h"
#include "block/help_from_here.h"
#include "block/playing_manager.h"
#include "common/ui/interactable_look.h"
#include "common/ui/reduce_motion_toggle.h"
#include "common/ui/sideways_places.h"
#include "common/ui/stored_switch.h"
#include "common/ui_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "menus/board_camera_fit.h"
#include "menus/button_sound.h"
#include "menus/daily_play.h"
#include "menus/game_screen.h"
#include "menus/landscape_column.h"
#include "menus/main_screen.h"
#include "menus/pack_screen.h"
#include "menus/popup.h"
#include "menus/popup_manager.h"
#include "menus/popup_win.h"
#include "menus/screen_manager.h"
#include "menus/shared_audio_toggles.h"
#include "menus/sound_manager.h"
#include "scenes/block/game_board.h"
#include "scenes/block/game_demo.h"
#include "scenes/block/game_rewards.h"
#include "scenes/block/game_widgets.h"
#include "scenes/block/level_screen_builder.h"
#include "scenes/block/pack_screen_builder.h"
#include "scenes/daily_kit.h"
#include "scenes/dialog_kit.h"
#include "scenes/notice_layer.h"
#include "scenes/screen_labels.h"
#include "scenes/ui_kit.h"
#include "shell/banner_room.h"
#include "shell/google_mobile_ads_script.h"
#include "shell/multiple_window.h"

namespace scenes {

namespace {

using eng::Vec2;

// World layout: one unit per cell; the board's lower-left corner sits here, so the 6 by 6
// board is centred a little below the middle of a view at least 13.28 units high, with room for
// the exit. On a 9:16 phone the 7.48 units across then set the scale: a cell is over 48 dp.
constexpr float kCameraSize = 6.64f;
// Half the width the camera shows at least: the board, its frame and the exit arrow.
constexpr float kHalfWidth = 3.74f;
const eng::Vec3 kBoardOrigin{-3.f, -3.4f, 0.f};
// What a landscape window shows of the world: the board with its frame and the exit arrow.
const eng::Rect kBoardBox{-3.3f, -3.7f, 3.3f + kHalfWidth, 6.6f};
// Held sideways the height is short: little more than the board's own frame, so the cells stay
// 48 dp under the banner's room.
const eng::Rect kSidewaysBoardBox{-3.02f, -3.42f, 3.02f + kHalfWidth, 6.04f};
// Canvas units: the game screen's column on the left in landscape, beside the board.
constexpr float kLandscapeColumn = 880;
// Held sideways the column is narrower, leaving the board the width of 48 dp cells; the goal
// line gives a little of its size to stay on one line.
constexpr float kSidewaysColumn = 900;

// Everything the builder wires together after creating it.
struct Built {
    menus::ScreenManager* screens = nullptr;
    menus::PopupManager* popups = nullptr;
    menus::SoundManager* sound = nullptr;
    menus::GameScreen* game = nullptr;
    menus::PackScreen* packList = nullptr;
    eng::Text* levelText = nullptr;
    eng::Text* packText = nullptr;
    eng::Text* moveText = nullptr;
    eng::Text* bestMoveText = nullptr;
    eng::Text* movesToGoText = nullptr;
    eng::GameObject* thinkingMark = nullptr;
    std::vector<eng::Button*> boardButtons;  // replay, hint, undo
    DailyPanels panels;                      // the dailies' and statistics' panels
    menus::DailyPlay* daily = nullptr;
};

// The board's controllers, looked up when a control is used.
block::PlayingManager* board() { return block::PlayingManager::instance.get(); }
// May return null, so the handlers test the result before they use it.
block::GameManager* games() { return block::GameManager::instance.get(); }

// Makes a full-size child named after the id and adds the screen component T to it. T must have
// the members of menus::Screen set below, and the id is the name that Show calls use, such as
// "packs".
template <class T>
T& screen(eng::GameObject& canvas, const std::string& id, bool swipe) {
    auto& g = element(canvas, "Screen_" + id);
    g.rect()->stretch();
    T& s = g.add<T>();
    s.id = id;
    // Showing and hiding get the same settings, so a screen leaves in the manner it came: 0.35
    // seconds for a swipe, 0.25 for a fade.
    for (menus::Screen::TransitionInfo* info : {&s.showTransition, &s.hideTransition}) {
        info->animate = true;
        info->animationType = swipe ? menus::Screen::TransitionInfo::Type::Swipe
                                    : menus::Screen::TransitionInfo::Type::Fade;
        info->animationDuration = swipe ? 0.35f : 0.25f;
        info->animationStyle = common::UIAnimation::Style::EaseOut;
    }
    return s;
}

// A music and a sound switch, side by side; their icons follow the stored switches.
void soundSwitches(eng::GameObject& parent, const std::string& prefix, Vec2 centre, float size,
                   menus::SoundManager& sound) {
    // roundButton fills these through its last argument. They are needed afterwards to register
    // the icons with the sound manager.
    eng::Image* musicIcon = nullptr;
    eng::Image* soundIcon = nullptr;
    // The two centres lie 1.3 sizes apart. At size 140 they are at -91 and 91 from the given
    // centre, which leaves 42 between the buttons.
    roundButton(
        parent, prefix + "MusicSwitch", "round_blue", "icon_music_on",
        {centre.x - size * 0.65f, centre.y}, size,
        [] {
            if (menus::SoundManager* s = menus::SoundManager::instance.get()) s->OnEventMusic();
        },
        &musicIcon);
    roundButton(
        parent, prefix + "SoundSwitch", "round_blue", "icon_sound_on",
        {centre.x + size * 0.65f, centre.y}, size,
        [] {
            if (menus::SoundManager* s = menus::SoundManager::instance.get()) s->OnEventSound();
        },
        &soundIcon);
    // Appended rather than assigned, because the main screen, the pause popup and the settings
    // popup each add a pair and one manager has to know them all.
    sound.buttonMusic.emplace_back(musicIcon);
    sound.buttonSound.emplace_back(soundIcon);
}

// ---- Controllers -------------------------------------------------------------------------

menus::SoundManager& buildSound(eng::Scene& scene) {
    auto& g = scene.create("SoundManager");
    auto& sound = g.add<menus::SoundManager>();
    // Two sources, so that the looping clip set below belongs to the music alone and effects can
    // sound over it.
    auto& effects = g.createChild("Effects").add<eng::AudioSource>();
    auto& music = g.createChild("Music").add<eng::AudioSource>();
    music.clip("music_1");
    music.loop(true);
    music.playOnCreate(true);
    sound.audioSound = effects;
    sound.BGM = music;
    sound.button = "button";
    sound.clipWinGame = "win";
    sound.clipBlockTouch = "block_touch";
    sound.clipBlockPlace = "block_place";
    sound.starComplete = "star1";
    // The two "on" names are the icons that soundSwitches gives new buttons; keep them the same in
    // both places.
    sound.musicOn = "icon_music_on";
    sound.musicOff = "icon_music_off";
    sound.soundOn = "icon_sound_on";
    sound.soundOff = "icon_sound_off";
    return sound;
}

// ---- Screens -----------------------------------------------------------------------------

// Held sideways: the logo and the name on the left, play and the switches on the right.
void sidewaysMainScreen(eng::GameObject& g) {
    auto& turned = g.add<common::SidewaysPlaces>();
    const std::pair<const char*, common::SidewaysPlaces::Place> places[] = {
        {"Logo", common::SidewaysPlaces::at({0.5f, 0.5f}, {-520, 150}, {440, 440})},
        {"Title", common::SidewaysPlaces::at({0.5f, 0.5f}, {-520, -170}, {1000, 140})},
        {"Subtitle", common::SidewaysPlaces::at({0.5f, 0.5f}, {-520, -265}, {1000, 70})},
        {"PlayButton", common::SidewaysPlaces::at({0.5f, 0.5f}, {520, 200}, {620, 200})},
        {"DailyButton", common::SidewaysPlaces::at({0.5f, 0.5f}, {325, 0}, {370, 150})},
        {"StatsButton", common::SidewaysPlaces::at({0.5f, 0.5f}, {715, 0}, {370, 150})},
        {"MainMusicSwitch", common::SidewaysPlaces::at({0.5f, 0.5f}, {423, -190}, {150, 150})},
        {"MainSoundSwitch", common::SidewaysPlaces::at({0.5f, 0.5f}, {617, -190}, {150, 150})},
    };
    for (const auto& [name, place] : places)
        if (eng::GameObject* e = g.find(name)) turned.add(*e->rect(), place);
}

menus::MainScreen& buildMainScreen(eng::GameObject& canvas, const Built& built,
                                   std::function<void()> play) {
    auto& s = screen<menus::MainScreen>(canvas, "main", true);
    auto& bg = image(s.gameObject(), "Background", "bg_block");
    bg.gameObject().rect()->stretch();
    auto& g = safeArea(s.gameObject());

    auto& back = roundButton(g, "Back", "round_orange", "icon_back", {0, 0}, 150,
                             [&s] { s.gotoMainMenu(); });
    back.gameObject().rect()->anchor({0, 1}).place({115, -115}, {150, 150});
    auto& settings = roundButton(g, "SettingsButton", "round_blue", "icon_settings", {0, 0}, 150,
                                 [&s] { s.ShowPopupSeting(); });
    settings.gameObject().rect()->anchor({1, 1}).place({-115, -115}, {150, 150});

    auto& logo = image(g, "Logo", "logo");
    logo.gameObject().rect()->place({0, 430}, {560, 560});
    logo.aspect(1);
    logo.raycastTarget(false);
    caption(g, "Title", "Block Escape", {0, 70}, {1000, 140}, 112, look::ink, true);
    caption(g, "Subtitle", "Slide the blocks, free the red one", {0, -30}, {1000, 70}, 46,
            look::caption);

    textButton(g, "PlayButton", "Play", "button_green", {0, -300}, {620, 200}, std::move(play));
    common::daily::DailyPanel* daily = built.panels.daily;
    common::daily::StatsPanel* stats = built.panels.stats;
    textButton(g, "DailyButton", "Daily", "button_blue", {-195, -500}, {370, 150},
               [daily] { daily->Open(); });
    textButton(g, "StatsButton", "Statistics", "button_blue", {195, -500}, {370, 150},
               [stats] { stats->Open(); });
    soundSwitches(g, "Main", {0, -700}, 150, *built.sound);
    balanceBadge(g, "MainBalance", {0, -115});
    sidewaysMainScreen(g);
    return s;
}

// A white card with a small caption over a big number.
eng::Text& statCard(eng::GameObject& parent, const std::string& name, const std::string& title,
                    Vec2 pos) {
    auto& card = image(parent, name, "", look::card);
    card.cornerRadius(40);
    card.raycastTarget(false);
    card.gameObject().rect()->anchor({0.5f, 1}).place(pos, {330, 150});
    caption(card.gameObject(), "Caption", title, {0, 40}, {300, 46}, 38, look::caption, true);
    return caption(card.gameObject(), "Value", "0", {0, -22}, {300, 76}, 66, look::ink, true);
}

// A switch of the game's own, stored under key (off until set).
void storedSwitch(eng::GameObject& panel, const std::string& name, const std::string& text,
                  const char* key, Vec2 pos) {
    auto& stored = toggleSwitch(panel, name, text, pos).gameObject().add<common::StoredSwitch>();
    stored.key = key;
    stored.label = text;
}

// Over the hint button while the help from here is still being worked out: a dark round with
// three dots, hidden until then.
eng::GameObject& thinkingMark(eng::Button& button) {
    auto& mark = image(button.gameObject(), "Thinking", "", eng::Color::rgb(0x3b2c35, 0.8f));
    mark.cornerRadius(75);
    mark.raycastTarget(false);
    mark.gameObject().rect()->stretch();
    caption(mark.gameObject(), "Dots", "...", {0, 8}, {150, 80}, 64, look::white, true);
    mark.gameObject().setActive(false);
    return mark.gameObject();
}

menus::GameScreen& buildGameScreen(eng::GameObject& canvas, Built& built) {
    auto& s = screen<menus::GameScreen>(canvas, "game", true);
    // Its art made and texts measured while the lists show, so opening a level makes nothing new.
    s.CG().prepareWhileHidden(true);
    auto& column = s.gameObject().add<menus::LandscapeColumn>();
    column.width = kLandscapeColumn;
    column.sidewaysWidth = kSidewaysColumn;
    auto& g = safeArea(s.gameObject());
    menus::PopupManager* popups = built.popups;

    // The board takes no input while a popup covers it.
    auto openPaused = [popups](const std::string& id) {
        if (block::PlayingManager* b = board()) b->OnEventPause(true);
        popups->Show(id, {}, [](bool, const menus::PopupData&) {
            if (block::PlayingManager* b = board()) b->OnEventPause(false);
        });
    };
    auto& pause = roundButton(g, "PauseButton", "round_orange", "icon_pause", {0, 0}, 150,
                              [openPaused] { openPaused("pause"); });
    pause.gameObject().rect()->anchor({0, 1}).place({115, -115}, {150, 150});
    auto& settings = roundButton(g, "GameSettingsButton", "round_blue", "icon_settings", {0, 0},
                                 150, [openPaused] { openPaused("settings"); });
    settings.gameObject().rect()->anchor({1, 1}).place({-115, -115}, {150, 150});

    auto& title = element(g, "LevelTitle");
    title.rect()->anchor({0.5f, 1}).place({0, -118}, {600, 190});
    auto& levelCaption =
        caption(title, "Caption", "LEVEL", {0, 66}, {400, 46}, 38, look::caption, true);
    title.add<menus::DailyTitle>().caption = levelCaption;
    built.levelText = &caption(title, "LevelText", "1", {0, 2}, {400, 96}, 92, look::ink, true);
    built.packText = &caption(title, "PackText", "", {0, -70}, {600, 50}, 40, look::caption);

    built.moveText = &statCard(g, "MovesCard", "MOVES", {-190, -320});
    built.bestMoveText = &statCard(g, "BestCard", "BEST", {190, -320});
    // "Moves to go" under the move counter; shown only with its switch on.
    built.movesToGoText =
        &caption(g, "MovesToGoText", "to go: -", {-190, -428}, {330, 56}, 40, look::ink, true);
    built.movesToGoText->gameObject().rect()->anchor({0.5f, 1});
    built.movesToGoText->gameObject().setActive(false);

    // Bottom row: replay, hint, undo.
    auto& row = element(g, "Controls");
    row.rect()->anchor({0.5f, 0}).place({0, shell::kBannerRoom + 135}, {1000, 260});
    struct Control {
        const char* name;
        const char* art;
        const char* icon;
        const char* text;
        float x;
        std::function<void()> action;
    };
    const Control controls[] = {
        {"ReplayButton", "round_blue", "icon_replay", "Restart", -320,
         [] {
             if (auto* b = block::BoosterManager::instance.get()) b->OnEventReplay();
         }},
        {"HintButton", "round_orange", "icon_hint", "Hint", 0,
         [] {
             if (auto* b = block::BoosterManager::instance.get()) b->OnEventHint();
         }},
        {"UndoButton", "round_green", "icon_undo", "Undo", 320,
         [] {
             if (auto* b = block::BoosterManager::instance.get()) b->OnEventUndo();
         }},
    };
    // The hint and its caption fade while the balance is short of its price.
    auto& hintControl = element(row, "HintControl");
    hintControl.rect()->stretch();
    for (const Control& c : controls) {
        eng::GameObject& parent = std::string(c.name) == "HintButton" ? hintControl : row;
        built.boardButtons.push_back(
            &roundButton(parent, c.name, c.art, c.icon, {c.x, 25}, 150, c.action));
        caption(parent, std::string(c.name) + "Caption", c.text, {c.x, -80}, {260, 50}, 38,
                look::ink, true);
    }
    hintPriceBadge(row, hintControl, {78, 100});
    built.thinkingMark = &thinkingMark(*built.boardButtons[1]);
    balanceBadge(g, "GameBalance", {0, -520});
    return s;
}

// ---- Popups ------------------------------------------------------------------------------

// A shade over everything with a panel in the middle; returns the panel.
template <class T>
T& popupShell(eng::GameObject& canvas, const std::string& name, Vec2 size,
              menus::Popup::AnimType type, eng::GameObject** panelOut) {
    auto& shade = blocker(canvas, name);
    eng::GameObject& panel = sidewaysPanel(shade, "Container", size);
    T& p = shade.add<T>();
    p.animType = type;
    p.animDuration = 0.3f;
    // A little overshoot, then settle.
    p.animCurve = common::AnimationCurve{{0, 0}, {0.7f, 1.08f}, {1, 1}};
    p.animContainer = panel.rect();
    shade.setActive(false);
    *panelOut = &panel;
    return p;
}

menus::PopupWin& buildWinPopup(eng::GameObject& canvas, const Built& built) {
    eng::GameObject* panel = nullptr;
    auto& win = popupShell<menus::PopupWin>(canvas, "PopupWin", {900, 1125},
                                            menus::Popup::AnimType::Zoom, &panel);
    // Laid out and its art made ahead, so the frame that solves a level opens it without a hitch.
    win.CG().prepareWhileHidden(true);
    caption(*panel, "Title", "Solved!", {0, 400}, {800, 110}, 96, look::ink, true);

    const Vec2 slots[] = {{-250, 170}, {0, 215}, {250, 170}};
    for (int i = 0; i < 3; ++i) {
        auto& slot = image(*panel, "StarSlot" + std::to_string(i), "star_empty");
        slot.gameObject().rect()->place(slots[i], {220, 220});
        slot.raycastTarget(false);
        auto& star = image(slot.gameObject(), "Star", "star");
        star.gameObject().rect()->stretch();
        star.raycastTarget(false);
        for (common::UIAnimation::Type type :
             {common::UIAnimation::Type::ScaleX, common::UIAnimation::Type::ScaleY}) {
            auto& grow = star.gameObject().add<common::UIAnimation>();
            grow.id = menus::PopupWin::kStarAppear;
            grow.type = type;
            grow.fromValue = 0;
            grow.toValue = 1;
            grow.duration = 0.3f;
            grow.style = common::UIAnimation::Style::Custom;
            grow.animationCurve = common::AnimationCurve{{0, 0}, {0.6f, 1.25f}, {1, 1}};
        }
        win.stars.emplace_back(star.gameObject());
    }
    win.moveText =
        caption(*panel, "MoveText", "move:0", {-170, -10}, {320, 70}, 54, look::caption, true);
    win.bestMoveText =
        caption(*panel, "BestMoveText", "best:0", {170, -10}, {320, 70}, 54, look::caption, true);

    menus::PopupWin* self = &win;
    menus::ScreenManager* screens = built.screens;
    textButton(*panel, "NextButton", "Next", "button_green", {0, -200}, {560, 170}, [self] {
        self->Hide(false);
        if (block::GameManager* gm = games()) gm->NextLevel();
    });
    roundButton(*panel, "WinHomeButton", "round_orange", "icon_home", {-150, -395}, 150,
                [screens] { screens->Home(); });
    roundButton(*panel, "WinReplayButton", "round_blue", "icon_replay", {150, -395}, 150, [self] {
        self->Hide(false);
        if (block::PlayingManager* b = board()) b->ReplayGame(true);
    });
    return win;
}

menus::Popup& buildPausePopup(eng::GameObject& canvas, const Built& built) {
    eng::GameObject* panel = nullptr;
    auto& pause = popupShell<menus::PopupPause>(canvas, "PopupPause", {840, 1050},
                                                menus::Popup::AnimType::Zoom, &panel);
    caption(*panel, "Title", "Paused", {0, 370}, {760, 110}, 92, look::ink, true);
    menus::Popup* self = &pause;
    menus::ScreenManager* screens = built.screens;
    textButton(*panel, "ResumeButton", "Resume", "button_green", {0, 170}, {560, 160},
               [self] { self->Hide(false); });
    textButton(*panel, "RestartButton", "Restart", "button_blue", {0, -10}, {560, 160}, [self] {
        self->Hide(false);
        if (block::PlayingManager* b = board()) b->ReplayGame(true);
    });
    textButton(*panel, "HomeButton", "Home", "button_orange", {0, -190}, {560, 160},
               [screens] { screens->Home(); });
    soundSwitches(*panel, "Pause", {0, -370}, 150, *built.sound);
    return pause;
}

menus::Popup& buildSettingsPopup(eng::GameObject& canvas, const Built& built) {
    eng::GameObject* panel = nullptr;
    auto& settings = popupShell<menus::PopupSettings>(canvas, "PopupSettings", {840, 1640},
                                                      menus::Popup::AnimType::Zoom, &panel);
    // The panel's art has a frame 6.8% of its height deep along the bottom: the Done button
    // stays above it. The switches' hit areas are 150 tall: their rows are 155 apart.
    caption(*panel, "Title", "Settings", {0, 640}, {760, 110}, 92, look::ink, true);
    caption(*panel, "MusicCaption", "Music", {-170, 475}, {300, 60}, 46, look::caption, true);
    caption(*panel, "SoundCaption", "Sound", {170, 475}, {300, 60}, 46, look::caption, true);
    soundSwitches(*panel, "Settings", {0, 335}, 170, *built.sound);
    // The shared players of the other game and the start scene have switches of their own.
    toggleSwitch(*panel, "SharedMusic", "Music elsewhere", {-20, 150})
        .gameObject()
        .add<menus::ToggleMusic>();
    toggleSwitch(*panel, "SharedSound", "Sounds elsewhere", {-20, -5})
        .gameObject()
        .add<menus::ToggleSound>();
    // Shared with the other game and the start scene: one stored switch.
    toggleSwitch(*panel, "ReduceMotion", "Reduce motion", {-20, -160})
        .gameObject()
        .add<common::ReduceMotionToggle>();
    // The game's own help, beside the stored hint.
    storedSwitch(*panel, "HintsFromHere", "Hints from here", block::HelpFromHere::kHintsKey,
                 {-20, -315});
    storedSwitch(*panel, "MovesToGo", "Moves to go", block::HelpFromHere::kMovesKey, {-20, -470});
    menus::Popup* self = &settings;
    textButton(*panel, "CloseButton", "Done", "button_green", {0, -630}, {560, 150},
               [self] { self->Hide(false); });
    return settings;
}

// The board's scene data that lives on the game screen, and its calls into the menus.
// The dailies' panel plays on the game screen; a won daily's Next leads back to the panel.
void wireDailies(const Built& built) {
    menus::DailyPlay* daily = built.daily;
    common::daily::DailyPanel* panel = built.panels.daily;
    panel->play = [daily, panel](const common::daily::Date& date) {
        if (daily->Open(date)) panel->Close();
    };
    panel->optimal = [daily](const common::daily::Date& date) { return daily->Optimal(date); };
    built.panels.stats->gather = [daily] { return daily->Gather(); };
}

void wireBoard(const BoardParts& parts, const Built& built) {
    block::GameManager& gm = parts.gameManager;
    menus::DailyPlay* daily = built.daily;
    gm.onDailyWon = [daily](const block::LevelBlock& level, int32_t stars) {
        daily->Won(level, stars);
    };
    common::daily::DailyPanel* dailyPanel = built.panels.daily;
    menus::ScreenManager* home = built.screens;
    gm.onDailyNext = [home, dailyPanel] {
        home->Home();
        dailyPanel->Open();
    };
    gm.levelText = built.levelText;
    gm.packText = built.packText;
    gm.moveText = built.moveText;
    gm.bestMoveText = built.bestMoveText;
    gm.onInterstitialRequest = [] {
        if (auto* ads = shell::GoogleMobileAdsScript::instance.get()) ads->ShowInterstitial();
    };
    menus::ScreenManager* screens = built.screens;
    menus::PackScreen* packList = built.packList;
    gm.onPackLocked = [screens, packList](int32_t pack) {
        // Back to the pack list as its back control would leave the stack, on the locked card.
        auto& stack = screens->backStack;
        stack.erase(std::find(stack.begin(), stack.end(), "packs"), stack.end());
        screens->Show("packs", true, false);
        packList->ShowPack(pack);
    };
    gm.showWinPopup = [](int32_t stars, int32_t moves, int32_t best) {
        if (menus::PopupManager* p = menus::PopupManager::instance.get())
            p->Show("win", menus::PopupData{stars, moves, best});
    };

    if (auto* help = parts.playingManager.gameObject().get<block::HelpFromHere>()) {
        help->movesToGoText = built.movesToGoText;
        help->thinkingMark = built.thinkingMark;
    }

    block::PlayingManager& pm = parts.playingManager;
    pm.buttonsInGame.clear();
    for (eng::Button* b : built.boardButtons) pm.buttonsInGame.emplace_back(b);
    auto sound = [](void (menus::SoundManager::*effect)()) {
        return [effect] {
            if (menus::SoundManager* s = menus::SoundManager::instance.get()) (s->*effect)();
        };
    };
    pm.soundTouchBlock = sound(&menus::SoundManager::TouchBlock);
    pm.soundBlockPlace = sound(&menus::SoundManager::BlockPlace);
    pm.soundWinGame = sound(&menus::SoundManager::WinGameSound);
}

}  // namespace

// Uses the shipped packs; the overload below takes the packs from its caller and does the building
// for both.
void buildGame(eng::Scene& scene) { buildGame(scene, loadShippedPacks(scene.engine())); }

void buildGame(eng::Scene& scene, std::vector<block::GameModeInfor> packs) {
    eng::Engine& engine = scene.engine();
    auto& cameraObject = scene.create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    camera.orthographicSize(kCameraSize);
    auto& fit = cameraObject.add<menus::BoardCameraFit>();
    fit.minHalfHeight = kCameraSize;
    fit.minHalfWidth = kHalfWidth;
    camera.background(look::sky);
    auto& background = scene.create("Background");
    background.add<eng::SpriteRenderer>("bg_block", eng::Vec2{9.f, 16.f}).sortingOrder(-100);
    // Scaled to cover whatever the camera shows, so wide windows have no bare sides.
    fit.background = background;
    fit.backgroundSize = {9.f, 16.f};

    Built built;
    auto& controllers = scene.create("Controllers");
    built.screens = &controllers.add<menus::ScreenManager>();
    built.screens->OnShowingScreen = [&engine](const std::string& id) {
        engine.backend().describeScreen(screenLabel("Game", id));
    };
    built.popups = &controllers.add<menus::PopupManager>();
    controllers.add<block::BoosterManager>();
    controllers.add<shell::MultipleWindow>();
    controllers.add<shell::GoogleMobileAdsScript>().showBanner = true;
    built.sound = &buildSound(scene);

    auto& playArea = scene.create("PlayArea");
    playArea.localPosition(kBoardOrigin);

    auto& ui = canvas(scene, "Canvas");
    holdsSideways(ui);
    auto& popupCanvas = canvas(scene, "PopupCanvas", 10);
    holdsSideways(popupCanvas);
    // In landscape the board stands right of the game screen's column, above the banner.
    fit.canvas = ui.get<eng::Canvas>();
    fit.columnWidth = kLandscapeColumn;
    fit.sidewaysColumnWidth = kSidewaysColumn;
    fit.bottomRoom = shell::kBannerRoom;
    fit.box = kBoardBox;
    fit.sidewaysBox = kSidewaysBoardBox;

    auto play = [&engine] {
        if (menus::ScreenManager* s = menus::ScreenManager::Instance(engine)) s->Show("packs");
    };
    built.daily = &controllers.add<menus::DailyPlay>();
    built.panels = addDailyPanels(scene, "block");
    wireDailies(built);
    auto& main = buildMainScreen(ui, built, play);
    const size_t packCount = packs.size();
    auto& packList = buildPackScreen(ui, "packs");
    built.packList = &packList;
    auto& levels = buildLevelScreen(ui, packCount);
    auto& game = buildGameScreen(ui, built);
    game.playingObj = playArea;
    built.game = &game;
    built.screens->screens = {&main, &packList, &levels, &game};

    auto& win = buildWinPopup(popupCanvas, built);
    auto& pause = buildPausePopup(popupCanvas, built);
    auto& settings = buildSettingsPopup(popupCanvas, built);
    built.popups->popupInfos = {{"win", &win}, {"settings", &settings}, {"pause", &pause}};
    built.popups->rewardPanel = &buildRewardPanel(popupCanvas);

    wireBoard(buildBlockBoard(scene, playArea, std::move(packs)), built);
    buildFirstLevelDemo(game.gameObject(), controllers);
    addNoticeLayer(scene, shell::kBannerRoom);
}

}  // namespace scenes
