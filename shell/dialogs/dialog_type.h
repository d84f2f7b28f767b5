// The kinds of dialog (the index into the manager's template table) and the show options.
#pragma once

namespace shell {

enum class DialogType {
    PromoteQuit = 0,
    PromotePopup = 1,
    QuitGame = 2,
    Pause = 3,
    Settings = 4,
    YesNo = 5,
    Ok = 6,
    InviteFriends = 8,
    RateGame = 9,
    Win = 10,
    UnlockPackage = 11,
};

// What happens to the dialog already open when a new one is shown.
enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new one is destroyed unshown
    REPLACE_CURRENT = 1,              // the open one is taken off the stack and closed
    STACK = 2,                        // the open one is hidden and returns afterwards
    SHOW_PREVIOUS = 3,                // internal: re-shows a dialog already on the stack
    OVER_CURRENT = 4,                 // the open one stays visible; the new one goes on top
};

}  // namespace shell
