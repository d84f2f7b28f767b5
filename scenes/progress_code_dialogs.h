// The selection screen's settings with the progress code rows, and the two dialogs they open:
// entering a code, and confirming what it would change.
#pragma once

#include "engine/core/game_object.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_controller.h"

namespace scenes {

// Puts the settings with "Copy progress code" and "Enter progress code" in place of the plain
// settings in this scene's dialog table.
void addProgressCodeSettings(shell::DialogController& dialogs);

}  // namespace scenes
