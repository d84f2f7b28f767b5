// The ball game's dialogs: the win dialog and the offer to unlock a world.
#pragma once

#include "shell/dialogs/dialog_controller.h"

namespace scenes {

// Puts the two templates into the manager's table.
void addBallDialogs(shell::DialogController& manager);

}  // namespace scenes
