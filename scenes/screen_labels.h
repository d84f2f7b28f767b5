// What a screen reader is told of the screen on show: the game's name and the screen's, given
// to the backend (in the browser, the canvas's aria-label) at each scene change.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace scenes {

// The label of a scene, or of one of the block game's screens within its "Game" scene.
std::string screenLabel(std::string_view scene, std::string_view blockScreen = {});

// Tells the backend the active scene's label from now on, at every scene change.
void describeScenes(eng::Engine& engine);

}  // namespace scenes
