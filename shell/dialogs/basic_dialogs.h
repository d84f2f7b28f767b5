// The generic dialogs: message, confirmation, quit, rate and pause.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/tap_guard.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "shell/dialogs/dialog.h"

namespace shell {

using DialogAction = std::function<void()>;

class OkDialog : public Dialog {
public:
    DialogAction onOkClick;
    // Scene data.
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;

    virtual void OnOkClick();
};

class YesNoDialog : public Dialog {
public:
    DialogAction onYesClick;
    DialogAction onNoClick;
    // Scene data.
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;

    virtual void OnYesClick();
    virtual void OnNoClick();
};

class QuitGameDialog : public Dialog {
public:
    // Ends the program. The dialog's other button is wired to Close.
    void Quit();
    // Where quitting can do nothing (a browser tab opened on the game alone), the quit button
    // is hidden, the stay button centred and the message says how to leave instead.
    void Show() override;
    static constexpr const char* kCannotQuit =
        "Your progress is saved. Close the tab to leave the game.";
    // Scene data.
    eng::Ref<eng::GameObject> quitButton;
    eng::Ref<eng::GameObject> stayButton;
    eng::Ref<eng::Text> message;

private:
    std::optional<eng::Vec2> stayAt_;
    std::optional<std::string> text_;
};

class RateDialog : public YesNoDialog {
public:
    // Goes to the store page; the dialog stays open.
    void OnYesClick() override;
    void OnNoClick() override;

private:
    // The dialog stays open after rating, so a double tap must not open the page twice.
    common::TapGuard rateGuard_;
};

// Its buttons are wired to the shell's scene, replay and sound buttons.
class PauseDialog : public Dialog {};

// Holds the shared music and sound switches.
class SettingsDialog : public Dialog {};

}  // namespace shell
