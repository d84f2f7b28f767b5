// Converts between level records and puzzle positions; kinds and sides are the model's own.
#include "ball/format/puzzle_view.h"

#include <cmath>

#include "ball/format/board_coords.h"

namespace ball {

using puzzles::ball::Kind;
using puzzles::ball::Position;
using puzzles::ball::Tile;

Tile TileOf(const TileP& record) {
    // Sides stored on an empty record are dropped here, so they never reach the puzzle model.
    if (record.type == Kind::None) return {};
    return {record.type, record.paths};
}

Position PositionOf(const Level& level) {
    Position p(level.size);
    const size_t cells = static_cast<size_t>(p.cellCount());
    // Both bounds matter: a short maps array leaves the remaining cells as the new position made
    // them, and surplus records are ignored. With 16 cells and 20 records, the last 4 are never
    // read.
    for (size_t k = 0; k < level.maps.size() && k < cells; ++k)
        p.Set(static_cast<int>(k), TileOf(level.maps[k]));
    return p;
}

std::vector<TileP> MapsOf(const Position& position) {
    std::vector<TileP> maps(static_cast<size_t>(position.cellCount()));
    for (int k = 0; k < position.cellCount(); ++k) {
        const Tile& tile = position.at(k);
        TileP& record = maps[static_cast<size_t>(k)];
        record.type = tile.kind;
        record.paths = tile.sides;
    }
    return maps;
}

std::vector<Vec3> HintPathOf(const Position& position, const std::vector<int>& cells) {
    std::vector<Vec3> path;
    for (int c : cells) path.push_back(CellVector(CellOf(c, position.size())));
    return path;
}

std::vector<int> HintCellsOf(const Level& level) {
    std::vector<int> cells;
    for (const Vec3& v : level.hintPath) {
        const Cell cell{static_cast<std::int32_t>(std::lround(v.x)),
                        static_cast<std::int32_t>(std::lround(v.y))};
        // Rounding alone would turn x = 1.5 into column 2, so a fractional coordinate is refused
        // before the board test. A refused cell still adds its -1, which keeps the result in step
        // with hintPath, index for index.
        const bool whole = v.x == std::floor(v.x) && v.y == std::floor(v.y);
        cells.push_back(whole && OnBoard(cell, level.size) ? IndexOf(cell, level.size) : -1);
    }
    return cells;
}

}  // namespace ball
