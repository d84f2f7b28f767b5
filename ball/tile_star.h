// A star pickup on a tile: the catalogue's star, made as the tile's child and placed on its
// track. The play board and the editor board both make theirs here.
#pragma once

#include "ball/tile.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace ball {

inline constexpr float kStarCornerShare = 0.13f;  // star offset on a corner, in cells
inline constexpr float kStarShare = 0.4f;         // a star's side, in cells

// Where a tile's star lies from the tile's centre: toward the inner corner of a corner piece,
// at the centre of anything else.
eng::Vec3 StarOffset(const Tile& tile);
// Makes the tile's star from the catalogue's template, sized and placed, and keeps it as the
// tile's star; nothing without a catalogue or template.
void MakeStar(Tile& tile);

}  // namespace ball
