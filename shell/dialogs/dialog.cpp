// Showing, hiding and closing a dialog.
#include "shell/dialogs/dialog.h"

#include "common/c_utils.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "shell/dialogs/dialog_controller.h"

namespace shell {

// Runs a dialog's life from Show, through Close and an optional hide animation, to DoClose, which
// announces the end and destroys the object. isShowing is the shared state: Escape, button taps
// and Close all depend on it. Hide is the reversible way out, leaving the dialog ready for another
// Show.
void Dialog::onCreate() {
    if (!anim) anim = gameObject().get<eng::Animator>();
}

void Dialog::onStart() {
    completeListener_ = onDialogCompleteClosed.subscribe([this] { OnDialogCompleteClosed(); });
}

void Dialog::onDestroy() { completeListener_ = 0; }

void Dialog::onUpdate() {
    if (!enableEscape || !isShowing || !engine().input().keyPressed(eng::Key::Escape)) return;
    // One press closes one dialog: a dialog open under another (OVER_CURRENT) waits its turn.
    if (DialogController* manager = DialogController::instance.get();
        manager && manager->current() && manager->current() != this)
        return;
    Close();
}

void Dialog::Show() {
    gameObject().setActive(true);
    SetInteractable(true);
    // Only a dialog whose animator rests in Idle is marked as showing and announced; a repeated
    // Show in another state does not trigger the animation again.
    if (anim && IsIdle()) {
        isShowing = true;
        anim->setTrigger(kShowTrigger);
        onDialogOpened.emit(*this);
    }
    if (enableAd) common::CUtils::ShowInterstitialAd(engine());
}

void Dialog::Close() {
    if (!isShowing) return;
    // Cleared before the hide animation starts, so a second Close during the delay returns at
    // once.
    isShowing = false;
    SetInteractable(false);
    // Outside Idle, or without a hide clip, there is no animation to wait for and the dialog goes
    // immediately.
    if (anim && IsIdle() && !hidingAnimation.empty()) {
        anim->setTrigger(kHideTrigger);
        common::Timer::Schedule(*this, anim->clipLength(hidingAnimation), [this] { DoClose(); });
    } else {
        DoClose();
    }
}

void Dialog::DoClose() {
    if (closed_) return;
    // Set before the signals go out, so a listener that leads back here cannot announce the close
    // twice.
    closed_ = true;
    onDialogClosed.emit(*this);
    gameObject().destroy();
    onDialogCompleteClosed.emit();
}

void Dialog::Hide() {
    gameObject().setActive(false);
    isShowing = false;
    // A controller that is switched off comes back at rest, so the dialog can show again.
    if (anim) anim->play(kIdleState);
}

bool Dialog::IsIdle() {
    info = anim ? anim->currentStateName() : std::string();
    return info == kIdleState;
}

void Dialog::OnDialogCompleteClosed() {
    if (completeListener_) onDialogCompleteClosed.unsubscribe(completeListener_);
    completeListener_ = 0;
}

void Dialog::SetInteractable(bool on) {
    if (auto* group = gameObject().get<eng::CanvasGroup>()) group->interactable(on);
}

}  // namespace shell
