// The ball game's art catalogue contents: every tile and hint picture of assets/art/ball with the
// shape it draws.
#pragma once

#include "ball/tile_art.h"

namespace scenes {

// Fills tileSprites/tilePs and hintSprites/hintPaths of the catalogue.
void fillTileCatalogue(ball::TileArt& art);

}  // namespace scenes
