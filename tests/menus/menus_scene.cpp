// The menus tests' scene.
#include "tests/menus/menus_scene.h"

#include "common/ui_animation.h"
#include "engine/render/camera.h"
#include "menus/button_sound.h"
#include "menus/main_screen.h"

namespace menustest {

namespace {

// Gives each UI object its RectTransform at creation, so callers can use rect() on the result
// without a check.
eng::GameObject& element(eng::GameObject& parent, const std::string& name) {
    auto& g = parent.createChild(name);
    g.add<eng::RectTransform>();
    return g;
}

// Builds one screen that fills the canvas. Its show and hide transitions get the same settings and
// share one counter, so a switch between two screens adds one to the count of each.
template <class T>
T& screen(eng::GameObject& canvas, const std::string& id, const Options& o, Parts& parts,
          size_t index) {
    auto& g = element(canvas, "Screen_" + id);
    g.rect()->stretch();
    g.add<eng::Image>("", eng::Color::rgb(0x336699));
    T& s = g.add<T>();
    s.id = id;
    for (menus::Screen::TransitionInfo* info : {&s.showTransition, &s.hideTransition}) {
        info->animate = o.animate;
        info->animationType = o.type;
        info->animationDuration = o.duration;
        // The handler holds parts by reference, so the Parts object must outlive the screens. It
        // looks the counter up by index at each call, so the vector may be reassigned, but it must
        // have more than index elements whenever a transition runs.
        info->onTransition.subscribe([&parts, index] { ++parts.transitions[index]; });
    }
    return s;
}

// Builds a closed popup: the inactive root covers the canvas, and the box inside it is the part
// that a zoom scales. Both animation kinds run for 0.2 s, which the waiting times in the popup
// tests depend on.
template <class T>
T& popup(eng::GameObject& canvas, const std::string& name, menus::Popup::AnimType type) {
    auto& g = element(canvas, name);
    g.rect()->stretch();
    auto& container = element(g, "Container");
    container.rect()->place({0, 0}, {800, 900});
    container.add<eng::Image>("panel");
    T& p = g.add<T>();
    p.animType = type;
    p.animDuration = 0.2f;
    p.animContainer = container.rect();
    g.setActive(false);
    return p;
}

}  // namespace

void build(eng::Scene& scene, Parts& parts, const Options& options) {
    // Drops pointers and counts left from an earlier scene when the same Parts is used again.
    parts = Parts{};
    scene.create("Main Camera").add<eng::Camera>();
    auto& canvas = scene.create("Canvas");
    canvas.add<eng::RectTransform>();
    canvas.add<eng::Canvas>();

    // The four counters follow the order of the screens below, because each screen is given its
    // position as index.
    parts.transitions.assign(4, 0);
    parts.all = {&screen<menus::MainScreen>(canvas, "main", options, parts, 0),
                 &screen<menus::Screen>(canvas, "packs", options, parts, 1),
                 &screen<menus::Screen>(canvas, "levels", options, parts, 2),
                 &screen<menus::Screen>(canvas, "game", options, parts, 3)};

    auto& controllers = scene.create("Controllers");
    parts.screens = &controllers.add<menus::ScreenManager>();
    // Main comes first here as it does in parts.all, so an index means the same screen in both
    // lists.
    for (menus::Screen* s : parts.all) parts.screens->screens.emplace_back(s);

    parts.win = &popup<menus::PopupWin>(canvas, "PopupWin", menus::Popup::AnimType::Zoom);
    auto& winObject = parts.win->gameObject();
    auto& moves = element(winObject, "Moves").add<eng::Text>();
    auto& best = element(winObject, "Best").add<eng::Text>();
    parts.win->moveText = moves;
    parts.win->bestMoveText = best;
    // Each star widens from 0 to 1 in 0.3 s. The stars appear 0.35 s apart, so one has finished
    // growing before the next starts.
    for (int i = 0; i < 3; ++i) {
        auto& star = element(winObject, "Star" + std::to_string(i));
        star.add<eng::Image>("star");
        auto& grow = star.add<common::UIAnimation>();
        grow.id = menus::PopupWin::kStarAppear;
        grow.type = common::UIAnimation::Type::ScaleX;
        grow.fromValue = 0;
        grow.toValue = 1;
        grow.duration = 0.3f;
        parts.win->stars.emplace_back(star);
    }
    parts.settings =
        &popup<menus::PopupSettings>(canvas, "PopupSettings", menus::Popup::AnimType::Fade);
    parts.pause = &popup<menus::PopupPause>(canvas, "PopupPause", menus::Popup::AnimType::Fade);
    // Set for pause but not for settings, so the tests can compare a popup that CloseActivePopup
    // may close with one that it may not.
    parts.pause->canAndroidBackClosePopup = true;

    parts.popups = &controllers.add<menus::PopupManager>();
    // Popups are opened and looked up by these ids, not by the names of their objects.
    parts.popups->popupInfos = {
        {"win", parts.win}, {"settings", parts.settings}, {"pause", parts.pause}};

    auto& soundObject = scene.create("Sound");
    parts.sound = &soundObject.add<menus::SoundManager>();
    // Effects and music have separate sources, so the looping set for the music does not apply to
    // effects.
    auto& effects = soundObject.createChild("Effects").add<eng::AudioSource>();
    auto& music = soundObject.createChild("Music").add<eng::AudioSource>();
    music.clip("music_1");
    music.loop(true);
    music.playOnCreate(true);
    parts.sound->audioSound = effects;
    parts.sound->BGM = music;
    parts.sound->button = "button";
    parts.sound->clipWinGame = "win";
    parts.sound->clipBlockTouch = "block_touch";
    parts.sound->clipBlockPlace = "block_place";
    parts.sound->starComplete = "star1";
    parts.sound->musicOn = "icon_music_on";
    parts.sound->musicOff = "icon_music_off";
    parts.sound->soundOn = "icon_sound_on";
    parts.sound->soundOff = "icon_sound_off";
    // Each switch image goes both into parts, for the tests, and into the sound manager's list, in
    // the same order.
    for (int i = 0; i < 2; ++i) {
        auto& m =
            element(canvas, "MusicSwitch" + std::to_string(i)).add<eng::Image>("icon_music_on");
        auto& e =
            element(canvas, "SoundSwitch" + std::to_string(i)).add<eng::Image>("icon_sound_on");
        m.art("");
        e.art("");
        parts.musicSwitches.push_back(&m);
        parts.soundSwitches.push_back(&e);
        parts.sound->buttonMusic.emplace_back(m);
        parts.sound->buttonSound.emplace_back(e);
    }
    auto& click = element(canvas, "Click");
    click.rect()->place({0, -700}, {300, 120});
    click.add<eng::Image>("button_green");
    parts.clickButton = &click.add<eng::Button>();
    // No other click handler is added here, so a click on this button exercises the sound
    // component alone.
    click.add<menus::ButtonSoundMovetheBlock>();
}

}  // namespace menustest
