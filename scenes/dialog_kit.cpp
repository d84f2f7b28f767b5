// Builds the dialog layer and the generic dialogs.
#include "scenes/dialog_kit.h"

#include "common/reduce_motion.h"
#include "common/ui/fit_height.h"
#include "common/ui/reduce_motion_toggle.h"
#include "common/ui/sideways_columns.h"
#include "common/ui/sideways_places.h"
#include "common/ui/stored_switch.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/toggle.h"
#include "scenes/ui_kit.h"
#include "shell/banner_room.h"
#include "shell/button_music_toggle.h"
#include "shell/button_sound_toggle.h"
#include "shell/dialogs/basic_dialogs.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/dialog_overlay.h"
#include "shell/scene_navigation.h"

namespace scenes {

namespace {

using eng::Vec2;
using shell::DialogType;

// Height of the panels with a title, a message and one row of buttons.
constexpr float kShortPanel = 680;

namespace tone {
inline const eng::Color title = eng::Color::rgb(0x2b2d42);
inline const eng::Color body = eng::Color::rgb(0x5c5470);
inline const eng::Color dim = eng::Color::rgb(0x101424, 0.6f);
}  // namespace tone

// A round on/off switch for a shared player, with its caption under it.
template <class Toggle>
void audioSwitch(eng::GameObject& panel, const std::string& name, const std::string& text,
                 const std::string& iconOn, const std::string& iconOff, Vec2 pos) {
    auto& face = image(panel, name, "round_blue");
    face.gameObject().rect()->place(pos, {190, 190});
    // The toggle shows its state on the icon; the whole round face takes the tap.
    auto& icon = image(face.gameObject(), "Toggle", iconOn);
    icon.gameObject().rect()->place({0, 6}, {100, 100});
    // With the icon out of hit testing, a tap on it reaches the round face behind, which carries
    // the Button.
    icon.raycastTarget(false);
    auto& toggle = icon.gameObject().add<Toggle>();
    toggle.on = iconOn;
    toggle.off = iconOff;
    eng::Ref<Toggle> t(toggle);
    face.gameObject().add<eng::Button>().onClick.subscribe([t] {
        if (t) t->OnButtonClick();
    });
    // The pause dialog passes an empty text and gets a switch without a caption.
    if (text.empty()) return;
    auto& caption = label(panel, name + "Caption", text, 44, tone::body, true);
    caption.gameObject().rect()->place({pos.x, pos.y - 140}, {300, 60});
}

// The reduce-motion switch as one wide row.
void reduceMotionRow(eng::GameObject& panel, Vec2 pos) {
    switchRow(panel, "ReduceMotion", "Reduce motion", pos).add<common::ReduceMotionToggle>();
}

// Besides wiring the buttons, hands their objects to the dialog as quitButton and stayButton. The
// two are 330 wide around -190 and 190, leaving 50 between them; the other two-button dialogs use
// the same spacing.
shell::Dialog& quitDialog(eng::GameObject& parent) {
    eng::GameObject* panel = nullptr;
    auto& d =
        dialogFrame<shell::QuitGameDialog>(parent, "QuitGameDialog", {860, kShortPanel}, &panel);
    dialogTitle(*panel, "Leaving already?", kShortPanel);
    d.message = dialogMessage(*panel, "Your progress is saved. Quit the game?", 80);
    eng::Ref<shell::QuitGameDialog> self(d);
    d.quitButton =
        dialogButton(*panel, "QuitButton", "Quit", "button_red", {-190, -200}, {330, 150}, [self] {
            if (self) self->Quit();
        }).gameObject();
    d.stayButton =
        dialogButton(*panel, "StayButton", "Stay", "button_green", {190, -200}, {330, 150}, [self] {
            if (self) self->Close();
        }).gameObject();
    return d;
}

// Title and message are created empty and handed to the dialog, so the text can be set for each
// question after the dialog is built.
shell::Dialog& yesNoDialog(eng::GameObject& parent) {
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::YesNoDialog>(parent, "YesNoDialog", {860, kShortPanel}, &panel);
    d.title = dialogTitle(*panel, "", kShortPanel);
    d.message = dialogMessage(*panel, "", 80);
    eng::Ref<shell::YesNoDialog> self(d);
    dialogButton(*panel, "NoButton", "No", "button_grey", {-190, -200}, {330, 150}, [self] {
        if (self) self->OnNoClick();
    });
    dialogButton(*panel, "YesButton", "Yes", "button_green", {190, -200}, {330, 150}, [self] {
        if (self) self->OnYesClick();
    });
    return d;
}

// Same frame and empty labels as the yes/no dialog, with a single centred button.
shell::Dialog& okDialog(eng::GameObject& parent) {
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::OkDialog>(parent, "OkDialog", {860, kShortPanel}, &panel);
    d.title = dialogTitle(*panel, "", kShortPanel);
    d.message = dialogMessage(*panel, "", 80);
    eng::Ref<shell::OkDialog> self(d);
    dialogButton(*panel, "OkButton", "OK", "button_green", {0, -200}, {420, 150}, [self] {
        if (self) self->OnOkClick();
    });
    return d;
}

shell::Dialog& rateDialog(eng::GameObject& parent) {
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::RateDialog>(parent, "RateDialog", {860, 820}, &panel);
    d.title = dialogTitle(*panel, "Having fun?", 820);
    for (int i = 0; i < 5; ++i) {
        auto& star = image(*panel, "Star" + std::to_string(i), "star");
        // Five stars at x -280, -140, 0, 140 and 280, each 120 wide with 20 between. They are only
        // decoration and take no taps; the answer comes from the buttons below.
        star.gameObject().rect()->place({-280.f + 140.f * static_cast<float>(i), 170}, {120, 120});
        star.raycastTarget(false);
    }
    d.message = dialogMessage(*panel, "A rating in the store helps us a lot.", -10);
    eng::Ref<shell::RateDialog> self(d);
    dialogButton(*panel, "LaterButton", "Later", "button_grey", {-190, -270}, {330, 150}, [self] {
        if (self) self->OnNoClick();
    });
    dialogButton(*panel, "RateButton", "Rate", "button_orange", {190, -270}, {330, 150}, [self] {
        if (self) self->OnYesClick();
    });
    return d;
}

// The selection screen's and the games' shared settings, with no switches of a game's own.
shell::Dialog& sharedSettingsDialog(eng::GameObject& parent) {
    // This wrapper is needed because default arguments are not part of a function's type:
    // settingsDialog itself takes four parameters and could not be stored as a template that is
    // called with the parent alone.
    return scenes::settingsDialog(parent, {});
}

shell::Dialog& pauseDialog(eng::GameObject& parent, int exitScene) {
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::PauseDialog>(parent, "PauseDialog", {860, 1060}, &panel);
    dialogTitle(*panel, "Paused", 1060);
    eng::Ref<shell::PauseDialog> self(d);
    dialogButton(*panel, "ResumeButton", "Resume", "button_green", {0, 200}, {560, 150}, [self] {
        if (self) self->Close();
    });
    // Replay and Menu get no action of their own; the shell components added to their objects
    // supply the behaviour and are configured through their fields.
    auto& replay =
        dialogButton(*panel, "ReplayButton", "Replay", "button_blue", {0, 30}, {560, 150}, nullptr);
    auto& r = replay.gameObject().add<shell::ButtonReplay>();
    r.showConfirmDialog = true;
    r.useScreenFader = true;
    auto& exit =
        dialogButton(*panel, "ExitButton", "Menu", "button_orange", {0, -140}, {560, 150}, nullptr);
    auto& go = exit.gameObject().add<shell::ButtonGotoScene>();
    go.sceneIndex = exitScene;
    go.useScreenFader = true;
    audioSwitch<shell::ButtonMusicToggle>(*panel, "MusicSwitch", "", "icon_music_on",
                                          "icon_music_off", {-120, -330});
    audioSwitch<shell::ButtonSoundToggle>(*panel, "SoundSwitch", "", "icon_sound_on",
                                          "icon_sound_off", {120, -330});
    return d;
}

}  // namespace

// Adds the canvas group that addDialogAnimator later looks up on the root, so this must run first.
// panelOut must not be null, as it is written without a check.
eng::GameObject& dialogRoot(eng::GameObject& parent, const std::string& name, Vec2 size,
                            eng::GameObject** panelOut) {
    auto& root = element(parent, name);
    root.rect()->stretch();
    root.add<eng::CanvasGroup>();
    *panelOut = &sidewaysPanel(root, "Panel", size);
    return root;
}

eng::GameObject& sidewaysPanel(eng::GameObject& parent, const std::string& name, Vec2 size) {
    // Held sideways the panel keeps above the banner, in two columns when taller than the room,
    // drawn smaller only when even those do not fit.
    auto& fit = element(parent, "Fit");
    fit.rect()->stretch();
    // Shortens the area by the banner room and moves it up by half of that, so the top edge stays
    // and only the bottom rises. With a room of 100, the area is 100 shorter and its centre 50
    // higher.
    fit.add<common::SidewaysPlaces>().add(
        *fit.rect(),
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, shell::kBannerRoom / 2}, {0, -shell::kBannerRoom}});
    auto& panel = image(fit, name, "panel");
    panel.gameObject().rect()->place({0, 0}, size);
    // The columns go on the panel and the placement on the surrounding "Fit" object. Callers get
    // the panel back, so their content and the show and hide scaling stay inside the fitted area.
    panel.gameObject().add<common::SidewaysColumns>();
    fit.add<common::FitHeight>().panel = panel.gameObject().rect();
    return panel.gameObject();
}

// Gives the root its four states. Show runs into Idle and Hide into Hidden once their seconds are
// over. The root needs its CanvasGroup beforehand, because without it the animation does nothing.
// Scaling works on the panel alone, while the fade works on the whole root.
void addDialogAnimator(eng::GameObject& root, eng::GameObject& panel) {
    eng::Ref<eng::GameObject> p(panel);
    eng::Ref<eng::CanvasGroup> group(root.get<eng::CanvasGroup>());
    // Sets scale and opacity at once, with no tween; the resting states use it to land on exact
    // values.
    auto pose = [p, group](float scale, float alpha) {
        if (p) p->localScale({scale, scale, 1});
        if (group) group->alpha(alpha);
    };
    // Fades the group and scales the panel from where they are; with less motion the panel
    // keeps its size and the fade takes the whole time.
    auto animate = [p, group](float toScale, float toAlpha, float seconds, eng::Ease ease) {
        if (!p || !group) return;
        eng::Engine& engine = p->engine();
        // Ends the panel's running tweens first, so a hide that comes in the middle of a show does
        // not leave two scalings pulling at the same panel.
        engine.tweens().killAll(*p);
        const bool still = common::ReduceMotion::IsOn(engine);
        // With less motion the scale is set straight to 1, which also corrects a panel that was
        // caught halfway through a scaling.
        if (still)
            p->localScale({1, 1, 1});
        else
            engine.tweens().scaleTo(*p, {toScale, toScale, 1}, seconds).ease(ease);
        // The fade starts from the current opacity, so a dialog hidden at 0.6 goes from 0.6 to 0
        // without a jump. It normally takes 70% of the time, 0.21 s of the 0.3 s show; with less
        // motion it takes the full 0.3 s.
        const float from = group->alpha();
        eng::Ref<eng::CanvasGroup> g = group;
        engine.tweens().value(*group, from, toAlpha, still ? seconds : seconds * 0.7f,
                              [g](float a) {
                                  if (g) g->alpha(a);
                              });
    };
    auto& a = root.add<eng::Animator>();
    a.addState({"Idle", 0, "", [pose](eng::GameObject&) { pose(1, 1); }});
    a.addState({"Show", kDialogShowSeconds, "Idle", [p, pose, animate](eng::GameObject&) {
                    // The pose must come before animate, which reads its starting opacity from the
                    // group. The panel starts at 0.82 of its size, or at full size with less
                    // motion, and fully transparent.
                    pose(p && common::ReduceMotion::IsOn(p->engine()) ? 1 : 0.82f, 0);
                    animate(1, 1, kDialogShowSeconds, eng::Ease::OutBack);
                }});
    // No starting pose here: hiding continues from whatever scale and opacity the dialog has.
    // dialogFrame stores this state's name as hidingAnimation, so the two must be renamed
    // together.
    a.addState({"Hide", kDialogHideSeconds, "Hidden", [animate](eng::GameObject&) {
                    animate(0.9f, 0, kDialogHideSeconds, eng::Ease::InQuad);
                }});
    a.addState({"Hidden", 0, "", [pose](eng::GameObject&) { pose(0.9f, 0); }});
    a.addTransition(
        eng::Animator::Transition{"Idle", "Show", shell::Dialog::kShowTrigger, "", true});
    a.addTransition(
        eng::Animator::Transition{"Idle", "Hide", shell::Dialog::kHideTrigger, "", true});
}

// Sizes the caption from the button's height: at 150 the font is 57 and the inset 9. An empty
// action is allowed and subscribes nothing; callers then add a component that gives the button its
// behaviour.
eng::Button& dialogButton(eng::GameObject& parent, const std::string& name, const std::string& text,
                          const std::string& art, Vec2 pos, Vec2 size,
                          std::function<void()> action) {
    auto& g = element(parent, name);
    g.rect()->place(pos, size);
    g.add<eng::Image>(art);
    auto& b = g.add<eng::Button>();
    if (action) b.onClick.subscribe(std::move(action));
    auto& caption = label(g, "Label", text, size.y * 0.38f, palette::white, true);
    caption.gameObject().rect()->stretch(0, size.y * 0.06f, 0, 0);
    return b;
}

eng::Text& dialogTitle(eng::GameObject& panel, const std::string& text, float panelHeight) {
    auto& t = label(panel, "Title", text, 70, tone::title, true);
    // Keeps the title's centre 125 below the panel's top edge: at y 215 in a panel of 680, at 405
    // in one of 1060. The height passed must match the frame's.
    t.gameObject().rect()->place({0, panelHeight / 2 - 125}, {760, 100});
    return t;
}

// y is the centre of a 200 high box, measured from the panel's centre. At 80 the text covers 180
// down to -20 and stays clear of buttons whose top edge is at -125.
eng::Text& dialogMessage(eng::GameObject& panel, const std::string& text, float y) {
    auto& t = label(panel, "Message", text, 46, tone::body);
    t.wrap(true);
    t.gameObject().rect()->place({0, y}, {700, 200});
    return t;
}

// Builds the canvas, the overlay and the manager, but no dialog yet: the table receives functions
// that build one under the parent they are given.
shell::DialogController& addDialogs(eng::Scene& scene, DialogKitOptions options) {
    auto& root = canvas(scene, "DialogCanvas", kDialogSortingOrder);
    holdsSideways(root);
    auto& layer = element(root, "Dialogs");
    layer.rect()->stretch();

    auto& shade = image(layer, "Overlay", "", tone::dim);
    shade.gameObject().rect()->stretch();
    // Only the image is switched off; its object stays active with the DialogOverlay component on
    // it.
    shade.enabled(false);
    shade.gameObject().add<shell::DialogOverlay>();

    auto& manager = layer.add<shell::DialogController>();
    // Zero is a valid scene index, so only negative values fall back to "Home". The index is
    // resolved once, when the layer is built.
    const int exitScene =
        options.pauseExitScene >= 0 ? options.pauseExitScene : scene.engine().sceneIndex("Home");
    auto& table = manager.baseDialogs;
    // The table is indexed by the enum's value, so it reaches up to UnlockPackage. Kinds not set
    // below stay empty until the caller fills them, and the helper does no range check: a kind
    // with a higher value needs a larger table.
    table.resize(static_cast<size_t>(DialogType::UnlockPackage) + 1);
    auto at = [&table](DialogType t) -> shell::DialogController::Template& {
        return table[static_cast<size_t>(t)];
    };
    at(DialogType::QuitGame) = quitDialog;
    // exitScene is captured by value because the template runs after this function has returned.
    // The explicit return type matters too: without it the lambda would return a Dialog by value,
    // not a reference.
    at(DialogType::Pause) = [exitScene](eng::GameObject& p) -> shell::Dialog& {
        return pauseDialog(p, exitScene);
    };
    at(DialogType::Settings) = sharedSettingsDialog;
    at(DialogType::YesNo) = yesNoDialog;
    at(DialogType::Ok) = okDialog;
    at(DialogType::RateGame) = rateDialog;
    return manager;
}

// The returned row carries the Toggle and is the one tap target for caption and switch. Within its
// 720 width the caption covers x -340 to 120 and the switch 150 to 350.
eng::GameObject& switchRow(eng::GameObject& panel, const std::string& name, const std::string& text,
                           Vec2 pos) {
    auto& row = element(panel, name);
    row.rect()->place(pos, {720, 150});
    row.add<eng::Image>("", eng::Color::rgb(0xffffff, 0));  // clear: only catches the tap
    auto& toggle = row.add<eng::Toggle>();
    auto& caption = label(row, "Caption", text, 44, tone::body, true);
    caption.align(eng::DrawCommand::Align::Left);
    caption.gameObject().rect()->place({-110, 0}, {460, 60});
    auto& off = image(row, "Switch", "toggle_off");
    off.gameObject().rect()->place({250, 0}, {200, 100});
    off.raycastTarget(false);
    // The "on" picture lies over the "off" one at the same size and is the toggle's graphic, so
    // the "off" picture can stay in place underneath.
    auto& on = image(off.gameObject(), "On", "toggle_on");
    on.gameObject().rect()->stretch();
    on.raycastTarget(false);
    toggle.graphic(&on);
    return row;
}

shell::Dialog& settingsDialog(eng::GameObject& parent, const std::vector<OwnSwitch>& own,
                              float extraHeight,
                              const std::function<void(eng::GameObject&, float)>& addRows) {
    // Each row of a game's own switches makes the panel taller by one row, half above, half
    // below, so the shared rows keep their spacing.
    constexpr float kRow = 150;
    // For example, two own switches and no extra height give ownRows 300, height 1300 and up 150.
    // The music and sound switches then sit at y 300, reduce motion at 0, the own rows at -150 and
    // -300, and the buttons at -479.6.
    const float ownRows = kRow * static_cast<float>(own.size());
    const float extra = ownRows + extraHeight;
    const float height = 1000 + extra;
    const float up = extra / 2;
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::SettingsDialog>(parent, "SettingsDialog", {860, height}, &panel);
    dialogTitle(*panel, "Settings", height);
    audioSwitch<shell::ButtonMusicToggle>(*panel, "MusicSwitch", "Music", "icon_music_on",
                                          "icon_music_off", {-170, 150 + up});
    audioSwitch<shell::ButtonSoundToggle>(*panel, "SoundSwitch", "Sound", "icon_sound_on",
                                          "icon_sound_off", {170, 150 + up});
    reduceMotionRow(*panel, {0, -150 + up});
    for (size_t i = 0; i < own.size(); ++i) {
        const float y = -150 + up - kRow * static_cast<float>(i + 1);
        // The row's Toggle is already there when StoredSwitch is added; key and label are set
        // straight afterwards from the game's entry.
        auto& stored =
            switchRow(*panel, own[i].name, own[i].text, {0, y}).add<common::StoredSwitch>();
        stored.key = own[i].key;
        stored.label = own[i].text;
    }
    // Passes the y from which the extra rows go down, 15 below the bottom edge of the last switch
    // row. Without own switches or extra height that is -240, under a reduce motion row ending at
    // -225. The caller's extraHeight must cover whatever is placed here.
    if (addRows) addRows(*panel, -240 + up - ownRows);
    // The panel art's bottom frame is 6.8% of its height: the buttons rise with it.
    const float buttons = -350 - up + 0.068f * extra;
    auto& rate = dialogButton(*panel, "RateButton", "Rate us", "button_orange", {-190, buttons},
                              {330, 150}, nullptr);
    rate.gameObject().add<shell::ButtonRate>();
    eng::Ref<shell::SettingsDialog> self(d);
    dialogButton(*panel, "DoneButton", "Done", "button_green", {190, buttons}, {330, 150}, [self] {
        if (self) self->Close();
    });
    return d;
}

}  // namespace scenes
