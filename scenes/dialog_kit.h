// The dialog layer any scene can add: a canvas above the scene's own, the dim overlay, the
// manager and the templates of the generic dialogs; and the pieces to build more dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_controller.h"

namespace scenes {

// Seconds of the dialogs' show and hide animations.
inline constexpr float kDialogShowSeconds = 0.3f;
inline constexpr float kDialogHideSeconds = 0.2f;
// The dialog canvas's sorting order: above every scene canvas, below the screen fader.
inline constexpr int kDialogSortingOrder = 50;

struct DialogKitOptions {
    // Where the pause dialog's exit button goes; -1: the "Home" scene.
    int pauseExitScene = -1;
};

// Adds the dialog canvas with the overlay and the manager, whose table holds the quit, pause,
// settings, yes/no, ok and rate dialogs. Other kinds are added to manager.baseDialogs later.
shell::DialogController& addDialogs(eng::Scene& scene, DialogKitOptions options = {});

// A dialog's frame: a full-screen root with a canvas group and the animation controller
// ("Idle", "Show", "Hide", "Hidden"; triggers "show" and "hide"), and a centred panel of the
// given size. Its content goes under *panelOut.
template <class D>
D& dialogFrame(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
               eng::GameObject** panelOut);

// A button of the dialogs: a picture, a bold caption, and the action.
eng::Button& dialogButton(eng::GameObject& parent, const std::string& name, const std::string& text,
                          const std::string& art, eng::Vec2 pos, eng::Vec2 size,
                          std::function<void()> action);

// Title and message labels at the top of a panel of that height.
eng::Text& dialogTitle(eng::GameObject& panel, const std::string& text, float panelHeight);
eng::Text& dialogMessage(eng::GameObject& panel, const std::string& text, float y);

// A switch as one wide row of a panel: its caption and the switch take the tap together. The
// row holds the eng::Toggle; the caller adds what binds it.
eng::GameObject& switchRow(eng::GameObject& panel, const std::string& name, const std::string& text,
                           eng::Vec2 pos);

// A game's own stored switch (off until set) for its settings dialog.
struct OwnSwitch {
    std::string name;  // the row's object
    std::string text;  // its caption
    std::string key;   // the preference key
};
// The settings dialog (music, sound, reduce motion, rate, done) with the game's own switches in
// rows under the shared ones; extraHeight taller for rows of a scene's own, which addRows places
// below the switches from the given y down.
shell::Dialog& settingsDialog(
    eng::GameObject& parent, const std::vector<OwnSwitch>& own, float extraHeight = 0,
    const std::function<void(eng::GameObject& panel, float top)>& addRows = {});

// The frame's root pieces; dialogFrame's shared part.
eng::GameObject& dialogRoot(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
                            eng::GameObject** panelOut);
void addDialogAnimator(eng::GameObject& root, eng::GameObject& panel);
// A panel of the given size centred in parent; held sideways it stays above the banner's room
// and takes two columns when taller than that room.
eng::GameObject& sidewaysPanel(eng::GameObject& parent, const std::string& name, eng::Vec2 size);

template <class D>
D& dialogFrame(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
               eng::GameObject** panelOut) {
    eng::GameObject& root = dialogRoot(parent, name, size, panelOut);
    addDialogAnimator(root, **panelOut);
    D& dialog = root.add<D>();
    dialog.hidingAnimation = "Hide";
    return dialog;
}

}  // namespace scenes
