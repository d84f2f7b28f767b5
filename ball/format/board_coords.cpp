// Reading a cell of a level record.
#include "ball/format/board_coords.h"

#include <cstddef>

namespace ball {

const TileP& TileAt(const Level& level, Cell cell) {
    static const TileP kEmpty{};
    if (!OnBoard(cell, level.size)) return kEmpty;
    const auto k = static_cast<std::size_t>(IndexOf(cell, level.size));
    return k < level.maps.size() ? level.maps[k] : kEmpty;
}

}  // namespace ball
