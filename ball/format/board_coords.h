// Ball board coordinates: x to the right, y upward, cell (0, 0) bottom-left, maps row-major.
#pragma once

#include <cstdint>

#include "ball/format/level.h"

namespace ball {

struct Cell {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr Cell CellOf(std::int32_t index, std::int32_t size) {
    return {index % size, index / size};
}
constexpr std::int32_t IndexOf(Cell cell, std::int32_t size) { return cell.y * size + cell.x; }
constexpr bool OnBoard(Cell cell, std::int32_t size) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size;
}

// A cell as the vector the tile table, move records and hint path carry.
inline Vec3 CellVector(Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
}

// The centre of a cell from the board's bottom-left corner, for cells cellWidth units wide.
inline Vec3 CellCentre(Cell cell, float cellWidth) {
    return {(static_cast<float>(cell.x) + 0.5f) * cellWidth,
            (static_cast<float>(cell.y) + 0.5f) * cellWidth, 0};
}

// The description of a cell; entries past the end of a short maps array are empty cells.
const TileP& TileAt(const Level& level, Cell cell);

}  // namespace ball
