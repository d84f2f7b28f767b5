// The dialog buttons' clicks.
#include "shell/dialogs/dialog_buttons.h"

#include "common/c_utils.h"
#include "common/protected_prefs.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "shell/c_firebase.h"
#include "shell/dialogs/dialog_controller.h"

namespace shell {

// Runs the shared MyButton click first, then passes the request to the scene's dialog manager, the
// engine or CUtils. Without a manager the dialog buttons stop there, while replay goes ahead
// unconfirmed. ShowRateDialog is no button: it waits on a timer before asking the manager.
void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController* manager = DialogController::instance.get();
    if (!manager) return;
    if (Dialog* dialog = manager->GetDialog(dialogType)) manager->ShowDialog(*dialog, dialogShow);
}

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController* manager = DialogController::instance.get();
    if (!manager) return;
    if (Dialog* dialog = manager->GetDialog(DialogType::Pause))
        manager->ShowDialog(*dialog, DialogShow::REPLACE_CURRENT);
}

void ButtonQuitGame::OnButtonClick() {
    MyButton::OnButtonClick();
    engine().quit();
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    common::CUtils::RateGame(engine());
}

void ButtonReplay::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController* manager = DialogController::instance.get();
    if (!showConfirmDialog || !manager) {
        Replay();
        return;
    }
    // The answer may come after this button is gone, so the callback holds a tracked reference and
    // tests it.
    eng::Ref<ButtonReplay> self(this);
    // STACK hides a dialog that is already open, such as the pause dialog, and brings it back if
    // the player answers no.
    manager->ShowYesNoDialog(
        "", kConfirmText,
        [self] {
            if (self) self->Replay();
        },
        nullptr, DialogShow::STACK);
}

void ButtonReplay::Replay() { common::CUtils::ReloadScene(engine(), useScreenFader); }

// The rated flag is read here, once; the timer's callback does not check it again.
void ShowRateDialog::Show() {
    if (common::CProtectedPrefs::GetInt(engine().prefs(), common::CUtils::kRatedKey, 0) == 1)
        return;
    common::Timer::Schedule(*this, kDelay, [] {
        if (DialogController* manager = DialogController::instance.get())
            manager->ShowDialog(DialogType::RateGame, DialogShow::REPLACE_CURRENT);
        CFirebase::LogEvent("rate_dialog", "show");
    });
}

}  // namespace shell
