// Builds the block game's level pages screen under a screen root: one paging scroll view per
// pack, the page, tile and block-picture templates, the page number and the arrows.
#pragma once

#include <cstddef>

#include "engine/core/game_object.h"
#include "menus/level_screen.h"

namespace scenes {

// The screen "levels", full size under screenRoot, with a scroll view and scroller for each of
// packCount packs. The caller adds it to the screen manager's screens.
menus::LevelScreen& buildLevelScreen(eng::GameObject& screenRoot, size_t packCount);

}  // namespace scenes
