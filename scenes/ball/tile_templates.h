// The templates the ball boards clone: tiles, hint cells, the ball and star pickups.
#pragma once

#include "ball/tile_art.h"

namespace scenes {

void fillTileTemplates(ball::TileArt& art);

}  // namespace scenes
