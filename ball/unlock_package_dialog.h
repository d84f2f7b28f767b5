// The offer to unlock a locked world for coins.
#pragma once

#include "common/tap_guard.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "shell/dialogs/dialog.h"

namespace ball {

class UnlockPackageDialog : public shell::Dialog {
public:
    static constexpr int kPrice = 480;

    // The world this dialog unlocks; set before it is shown.
    int worldIndex = 0;
    // Scene data: the title and the line that explains the offer, or the shortfall.
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;
    // The world is unlocked and stored: the world list refreshes itself (its scene wires it).
    eng::Signal<> onWorldUnlocked;

    void onStart() override;

    // Pays and unlocks; with too few coins it says so and stays open.
    void OnUnlockbyCoin();

private:
    common::TapGuard unlockGuard_;
};

}  // namespace ball
