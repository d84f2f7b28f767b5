// Paying for a world.
#include "ball/unlock_package_dialog.h"

#include <string>

#include "ball/prefs.h"
#include "ball/win_dialog.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "shell/currency_controller.h"
#include "shell/sound.h"

namespace ball {

namespace {

// Offers a locked world for coins and carries out the purchase. onStart builds the texts from
// worldIndex, which counts from zero, so index 2 reads "Pack 3" and asks for "Pack 2" to be
// solved. A tap debits the price, unlocks the world in the current mode, saves, then tells the
// listeners and closes.
std::string PackName(int world) { return "Pack " + std::to_string(world + 1); }

}  // namespace

void UnlockPackageDialog::onStart() {
    Dialog::onStart();
    if (eng::Text* t = title.get()) t->text(PackName(worldIndex) + " is locked");
    if (eng::Text* m = message.get())
        m->text("Solve every level of " + PackName(worldIndex - 1) +
                " to open it, or unlock it now for " + std::to_string(kPrice) + " coins.");
}

void UnlockPackageDialog::OnUnlockbyCoin() {
    // The guard is asked only when the dialog accepts taps, so a tap refused earlier never reaches
    // it.
    if (!AcceptsTaps() || !unlockGuard_.accept(engine().time().unscaledTime())) return;
    if (shell::Sound* sound = shell::Sound::instance.get()) sound->PlayButton();
    eng::Engine& e = engine();
    // The payment and the world reach storage in one write: a kill or a failed save never keeps
    // one without the other.
    if (!shell::CurrencyController::DebitBalanceUnflushed(e, kPrice)) {
        if (eng::Text* m = message.get())
            m->text("You need " + std::to_string(kPrice) + " coins and have " +
                    std::to_string(shell::CurrencyController::GetBalance(e)) +
                    ". Every solved level earns " + std::to_string(WinDialog::kCoinReward) +
                    " more.");
        // Leaves before the unlock and the flush, with the dialog still open.
        return;
    }
    Prefs::UnlockWorld(e.prefs(), Prefs::currentMode(e.prefs()), worldIndex);
    e.prefs().flush();
    // Emitted after the flush, so listeners that read the store find the world unlocked.
    onWorldUnlocked.emit();
    e.log().info("Unlock :" + std::to_string(worldIndex));
    Close();
}

}  // namespace ball
