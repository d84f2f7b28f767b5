// The main screen's play control: opens the game screen on the first pack's current level.
// It stands in for the pack list and the level pages until they exist.
#pragma once

namespace eng {
class Engine;
}

namespace quickplay {

// Selects the first pack, picks its current level, parses it, fills the labels and shows the
// game screen. False, with the screen left as it is, when there is no level to start.
bool PlayFirstPack(eng::Engine& engine);

}  // namespace quickplay
