// Builds the block game's pack list screen under a screen root, and the pieces the pack list
// and level pages builders share: the screen transitions and the top bar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "menus/pack_screen.h"
#include "menus/screen.h"

namespace scenes {

// The pack list with its id (the main screen's play control shows it), full size under
// screenRoot, hidden until the screen manager shows it. The caller adds it to the manager's
// screens.
menus::PackScreen& buildPackScreen(eng::GameObject& screenRoot, const std::string& id = "packs");

namespace pages {

// Height of the bar at the top of the pack list and level pages, in canvas units.
constexpr float kTopBar = 250;

// Swipes in and out like the other screens.
void swipeTransitions(menus::Screen& screen);
// Back control, title and star balance along the top; returns the balance label.
eng::Text& topBar(eng::GameObject& screen, const std::string& title, eng::Text** titleOut);
// The back key's step: back to the screen below on the back stack, or home.
void goBack(eng::Engine& engine);

}  // namespace pages
}  // namespace scenes
