// The ball game's art catalogue contents: every tile and hint picture of assets/art/ball with the
// shape it draws, and the editor's palette of those pictures.
#pragma once

#include <string>
#include <vector>

#include "ball/tile_art.h"

namespace scenes {

// Fills tileSprites/tilePs and hintSprites/hintPaths of the catalogue.
void fillTileCatalogue(ball::TileArt& art);

// The editor's palette, entry by entry, as pictures of the catalogue: entry 0 is no tile (the D
// key), then the movable and the fixed pieces, the starts, the fixed blank, at 18 the movable
// blank (the Space key; the filler an author places most) and the goals.
std::vector<std::string> editorPalette();

}  // namespace scenes
