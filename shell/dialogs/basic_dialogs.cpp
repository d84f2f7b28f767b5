// The generic dialogs' buttons.
#include "shell/dialogs/basic_dialogs.h"

#include "common/c_utils.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "shell/c_firebase.h"
#include "shell/sound.h"

namespace shell {

namespace {
void buttonSound() {
    // A scene without the effects player just gets no click.
    if (Sound::instance) Sound::instance->PlayButton();
}
}  // namespace

// A dialog on its way out takes no taps, so a double tap acts once.

void OkDialog::OnOkClick() {
    if (!AcceptsTaps()) return;
    buttonSound();
    if (onOkClick) onOkClick();
    buttonSound();
    Close();
}

void YesNoDialog::OnYesClick() {
    if (!AcceptsTaps()) return;
    // The listener runs before Close, so the dialog still counts as showing during the call; an
    // unset one is skipped, since calling an empty std::function throws.
    if (onYesClick) onYesClick();
    buttonSound();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (!AcceptsTaps()) return;
    if (onNoClick) onNoClick();
    buttonSound();
    Close();
}

void QuitGameDialog::Show() {
    const bool can = engine().canQuit();
    if (eng::GameObject* quit = quitButton.get()) quit->setActive(can);
    eng::GameObject* stay = stayButton.get();
    if (eng::RectTransform* s = stay ? stay->rect() : nullptr) {
        // Saved on the first Show only, so a centred position is never mistaken for the scene's:
        // {160, -80} becomes {0, -80} when quitting is impossible and returns to {160, -80} once
        // it is possible.
        if (!stayAt_) stayAt_ = s->anchoredPosition();
        s->anchoredPosition(can ? *stayAt_ : eng::Vec2{0, stayAt_->y});
    }
    if (eng::Text* m = message.get()) {
        if (!text_) text_ = m->text();
        m->text(can ? *text_ : kCannotQuit);
    }
    Dialog::Show();
}

void QuitGameDialog::Quit() {
    if (!AcceptsTaps()) return;
    engine().quit();
}

void RateDialog::OnYesClick() {
    // Replaces the base handler entirely, so onYesClick is not called. The guard uses unscaled
    // time, which keeps running while game time is stopped.
    if (!AcceptsTaps() || !rateGuard_.accept(engine().time().unscaledTime())) return;
    common::CUtils::RateGame(engine());
    CFirebase::LogEvent("rate_dialog", "rate");
}

void RateDialog::OnNoClick() {
    if (!AcceptsTaps()) return;
    Close();
    CFirebase::LogEvent("rate_dialog", "later");
}

}  // namespace shell
