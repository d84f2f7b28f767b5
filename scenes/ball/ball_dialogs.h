// The ball game's dialogs: the win dialog, the offer to unlock a world, and its settings.
#pragma once

#include "shell/dialogs/dialog_controller.h"

namespace scenes {

// Puts the three templates into the manager's table.
void addBallDialogs(shell::DialogController& manager);

}  // namespace scenes
