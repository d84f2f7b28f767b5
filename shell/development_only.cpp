// The developer switches, read from the settings and applied when the scene starts.
#include "shell/development_only.h"

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "shell/currency_controller.h"

namespace shell {

// Copies the developer switches out of the settings in onCreate and acts on them in onStart, so
// nothing is changed before the scene starts. The store wipe runs last, after the balance and the
// unlocking.
void DevelopmentOnly::onCreate() {
    const eng::Settings& s = engine().settings();
    setBalance = s.getBool("dev_set_balance");
    coins = s.getInt("dev_coins");
    unlockAllLevels = s.getBool("dev_unlock_all_levels");
    clearAllPrefs = s.getBool("dev_clear_all_prefs");
}

void DevelopmentOnly::onStart() {
    if (setBalance) CurrencyController::SetBalance(engine(), coins);
    // The second test matters because calling an empty std::function throws.
    if (unlockAllLevels && unlockAll) unlockAll();
    if (clearAllPrefs) {
        engine().prefs().deleteAll();
        engine().prefs().flush();
    }
}

}  // namespace shell
