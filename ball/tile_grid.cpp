// The tile grid: placing a level, slides, the trace and the records, with the position in step.
#include "ball/tile_grid.h"

#include "ball/format/puzzle_view.h"

namespace ball {

// Keeps a map from cell to tile and a puzzle position in step, so that the rules, which are asked
// of the position, agree with the tiles on the board. Place fills both from a level; Slide, Put
// and Remove then change both, and find the cell to change from the tile's own position, so that
// must still match its map entry when they are called. Trace walks the position, while Maps reads
// the map.
TileGrid::CellKey TileGrid::Key(eng::Vec3 cell) {
    // The casts cut toward zero, so cells must hold whole numbers: 2.0 gives 2, but 1.99 would
    // give 1.
    return {static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y)};
}

eng::Vec3 TileGrid::CellOf(int index) const {
    return {static_cast<float>(model_.X(index)), static_cast<float>(model_.Y(index)), 0};
}

void TileGrid::Reset(std::int32_t cells) {
    tiles.clear();
    size = cells;
    startTile.reset();
    goalTile.reset();
    numStarLoaded = 0;
    model_ = puzzles::ball::Position(cells);
}

void TileGrid::Place(Level& level, const MakeTile& makeTile, const MakeStar& makeStar) {
    Reset(level.size);
    model_ = PositionOf(level);
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) {
            // Records lie row by row: with size 4, cell (1, 2) is record 2 * 4 + 1 = 9. A maps
            // list that is too short leaves the remaining cells without tiles.
            const auto k = static_cast<size_t>(y * size + x);
            if (k >= level.maps.size() || level.maps[k].type == Tile::Type::None) continue;
            Tile* tile = makeTile({static_cast<float>(x), static_cast<float>(y), 0}, level.maps[k]);
            if (!tile || !tile->p) continue;
            tiles[{x, y}] = tile;
            TileP& record = *tile->p;
            if (record.type == Tile::Type::Start) startTile = tile;
            if (record.type == Tile::Type::Goal) goalTile = tile;
            if (!record.hasStar) continue;
            if (numStarLoaded == kMaxStars) {
                record.hasStar = false;
                continue;
            }
            makeStar(*tile);
            ++numStarLoaded;
        }
}

Tile* TileGrid::At(eng::Vec3 cell) const {
    const auto it = tiles.find(Key(cell));
    return it == tiles.end() ? nullptr : it->second.get();
}

bool TileGrid::CanSlide(const Tile& tile, TileKinds::Path side) const {
    const CellKey from = Key(tile.position);
    // Tested before Index, which is given only cells on the board.
    if (!model_.Inside(from.first, from.second)) return false;
    return model_.CanMove(model_.Index(from.first, from.second), side);
}

void TileGrid::Slide(Tile& tile, eng::Vec3 cell) {
    // Both keys are taken before tile.position changes; afterwards the old cell could no longer be
    // found.
    const CellKey from = Key(tile.position), to = Key(cell);
    tiles.erase(from);
    tile.position = cell;
    tiles[to] = &tile;
    if (model_.Inside(from.first, from.second) && model_.Inside(to.first, to.second)) {
        // Held as a value of its own, because the next line empties the cell it came from.
        puzzles::ball::Tile moved = model_.at(from.first, from.second);
        model_.Set(from.first, from.second, {});
        model_.Set(to.first, to.second, std::move(moved));
    }
}

void TileGrid::Put(Tile& tile) {
    const CellKey at = Key(tile.position);
    tiles[at] = &tile;
    if (model_.Inside(at.first, at.second))
        model_.Set(at.first, at.second, tile.p ? TileOf(*tile.p) : puzzles::ball::Tile{});
}

void TileGrid::Remove(const Tile& tile) {
    const CellKey at = Key(tile.position);
    tiles.erase(at);
    if (startTile == &tile) startTile.reset();
    if (goalTile == &tile) goalTile.reset();
    if (model_.Inside(at.first, at.second)) model_.Set(at.first, at.second, {});
}

TileGrid::Traced TileGrid::Trace() const {
    const puzzles::ball::Trace trace = model_.TraceTrack();
    Traced out;
    out.complete = trace.complete;
    for (int index : trace.cells) {
        const eng::Vec3 cell = CellOf(index);
        out.cells.push_back(cell);
        // A traced cell without a tile is left out of out.tiles but stays in out.cells, so the two
        // lists must not be paired by index.
        if (Tile* t = At(cell)) out.tiles.emplace_back(t);
    }
    return out;
}

std::vector<TileP> TileGrid::Maps() const {
    std::vector<TileP> maps;
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) {
            const Tile* t = At({static_cast<float>(x), static_cast<float>(y), 0});
            maps.push_back(t && t->p ? *t->p : TileP{});
        }
    return maps;
}

}  // namespace ball
