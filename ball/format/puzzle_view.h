// Between the stored level record and the puzzle model: the record's cells as a position, and
// a position's cells and track back as record fields.
#pragma once

#include <vector>

#include "ball/format/level.h"
#include "puzzles/ball/position.h"

namespace ball {

// One cell's record as the model's tile (an empty cell keeps no sides).
puzzles::ball::Tile TileOf(const TileP& record);
// The level's cells; entries past the end of a short maps array are empty cells.
puzzles::ball::Position PositionOf(const Level& level);
// The cells as maps entries, row by row from the bottom, without stars.
std::vector<TileP> MapsOf(const puzzles::ball::Position& position);
// Track cells (indices) as hint cells, and back; a hint cell off the board gives -1.
std::vector<Vec3> HintPathOf(const puzzles::ball::Position& position,
                             const std::vector<int>& cells);
std::vector<int> HintCellsOf(const Level& level);

}  // namespace ball
