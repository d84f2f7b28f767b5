// Developer switches for a scene: a set coin balance, every level open, or a wiped store.
// Each is off unless the settings file turns it on ("dev_set_balance" with "dev_coins",
// "dev_unlock_all_levels", "dev_clear_all_prefs").
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace shell {

class DevelopmentOnly : public eng::Behaviour {
public:
    bool setBalance = false;
    int coins = 0;
    bool unlockAllLevels = false;
    bool clearAllPrefs = false;

    // Opens every world and level of both modes; the ball game's scene builder wires it, since
    // the progress store is the ball game's.
    std::function<void()> unlockAll;

    void onCreate() override;
    void onStart() override;
};

}  // namespace shell
