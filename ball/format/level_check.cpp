// Checks of a decoded ball level: size, tile kinds and sides, start and goal, stars, hint cells.
#include "ball/format/level_check.h"

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string_view>

#include "ball/format/board_coords.h"

namespace ball {
namespace {

using Type = TileKinds::Type;
using Path = TileKinds::Path;

// Both bounds are inclusive, and CheckLevel's message spells them out as "2-8", so a change here
// needs the same change there.
constexpr std::int32_t kMinSize = 2;
constexpr std::int32_t kMaxSize = 8;

std::string CellName(Cell cell) {
    std::ostringstream out;
    out << '(' << cell.x << ", " << cell.y << ')';
    return out.str();
}

// The final "unknown" covers numbers cast to the enum without a matching name; CheckLevel refuses
// those through KnownType before CheckSides asks for a name.
std::string_view TypeName(Type type) {
    switch (type) {
        case Type::Start:
            return "start";
        case Type::Goal:
            return "goal";
        case Type::Fixed:
            return "Fixed";
        case Type::Normal:
            return "Normal";
        case Type::None:
            return "None";
    }
    return "unknown";
}

// The reader casts raw integers to the enum, so any number may arrive. The range test depends on
// Start being the lowest value and None the highest, with no gaps.
bool KnownType(Type type) {
    const auto v = static_cast<std::int32_t>(type);
    return v >= static_cast<std::int32_t>(Type::Start) &&
           v <= static_cast<std::int32_t>(Type::None);
}

bool KnownSide(Path side) {
    const auto v = static_cast<std::int32_t>(side);
    return v >= static_cast<std::int32_t>(Path::Up) && v <= static_cast<std::int32_t>(Path::Right);
}

// The sides of one tile: how many its kind allows, and never the same side twice.
std::optional<std::string> CheckSides(const TileP& tile, Cell cell) {
    // Side values are tested before their count and for every type, so even a None tile with side
    // 7 is refused.
    for (Path side : tile.paths)
        if (!KnownSide(side))
            return "tile at " + CellName(cell) + " has side " +
                   std::to_string(static_cast<std::int32_t>(side)) + " outside 0-3";
    const std::size_t n = tile.paths.size();
    // A lambda, so the text is built just when a rule is broken.
    auto what = [&] { return std::string(TypeName(tile.type)) + " tile at " + CellName(cell); };
    switch (tile.type) {
        case Type::Start:
        case Type::Goal:
            if (n != 1) return what() + " has " + std::to_string(n) + " sides, not exactly one";
            break;
        case Type::Fixed:
        case Type::Normal:
            // No sides at all passes, as that is a blank piece. The equality test reads entries 0
            // and 1, hence its guard on n == 2.
            if (n == 1) return what() + " has one side";
            if (n > 2) return what() + " has " + std::to_string(n) + " sides, more than two";
            if (n == 2 && tile.paths[0] == tile.paths[1]) return what() + " has two equal sides";
            break;
        case Type::None:
            break;
    }
    return std::nullopt;
}

// Takes the floats as they are, so a broken hint such as (1.5, 2) is reported with its fraction,
// which a Cell could not hold.
std::string PointName(const Vec3& v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ')';
    return out.str();
}

// On a board of size 4, 3 passes while 4, -1 and 2.5 fail.
bool WholeCell(float v, std::int32_t size) {
    return std::isfinite(v) && v == std::floor(v) && v >= 0 && v < static_cast<float>(size);
}

}  // namespace

// The hint cells are the record's floating-point numbers; its other numbers are integers and
// cannot be infinite or NaN.
std::optional<std::string> CheckNumbers(const Level& level) {
    for (std::size_t k = 0; k < level.hintPath.size(); ++k) {
        const Vec3& h = level.hintPath[k];
        if (!std::isfinite(h.x) || !std::isfinite(h.y) || !std::isfinite(h.z))
            return "hint cell " + std::to_string(k) + " has a coordinate that is not finite";
    }
    return std::nullopt;
}

std::optional<std::string> CheckLevel(const Level& level, LevelRules rules) {
    if (auto broken = CheckNumbers(level)) return broken;
    const std::int32_t size = level.size;
    // Must come before the tile loop, where CellOf divides by size. It also bounds size * size to
    // 64 at most.
    if (size < kMinSize || size > kMaxSize)
        return "size " + std::to_string(size) + " is outside 2-8";
    const auto cells = static_cast<std::size_t>(size * size);
    // Fewer entries than cells is allowed, since TileAt reads the rest as empty: at size 4, 10
    // entries pass and 17 do not.
    if (level.maps.size() > cells)
        return "maps has " + std::to_string(level.maps.size()) + " entries, more than " +
               std::to_string(size) + " by " + std::to_string(size);
    if (level.mode != Level::LevelMode::NoStar && level.mode != Level::LevelMode::Star)
        return "mode " + std::to_string(static_cast<std::int32_t>(level.mode)) +
               " is neither NoStar nor Star";

    int starts = 0, goals = 0, stars = 0;
    for (std::size_t k = 0; k < level.maps.size(); ++k) {
        const TileP& tile = level.maps[k];
        const Cell cell = CellOf(static_cast<std::int32_t>(k), size);
        // The type is settled first because CheckSides chooses its rule by it.
        if (!KnownType(tile.type))
            return "tile at " + CellName(cell) + " has unknown type " +
                   std::to_string(static_cast<std::int32_t>(tile.type));
        if (auto broken = CheckSides(tile, cell)) return broken;
        starts += tile.type == Type::Start;
        goals += tile.type == Type::Goal;
        stars += tile.hasStar;
    }
    if (starts != 1) return starts == 0 ? "no start tile" : std::to_string(starts) + " start tiles";
    if (goals != 1) return goals == 0 ? "no goal tile" : std::to_string(goals) + " goal tiles";
    // A draft is held to the upper limit alone, whatever its mode; for play the count must be
    // exactly 3 in Star mode and 0 in NoStar mode.
    if (rules == LevelRules::Draft) {
        if (stars > 3) return std::to_string(stars) + " stars, more than three";
    } else if (level.mode == Level::LevelMode::Star && stars != 3) {
        return "Star level has " + std::to_string(stars) + " stars, not three";
    } else if (level.mode == Level::LevelMode::NoStar && stars != 0) {
        return "NoStar level has " + std::to_string(stars) + " stars, not none";
    }

    // One hint cell is no track at all; none is a level without a hint.
    if (level.hintPath.size() == 1) return "hintPath has exactly one cell";
    // x and y must name a cell of the board; z has only been tested for being finite, by
    // CheckNumbers above.
    for (std::size_t k = 0; k < level.hintPath.size(); ++k) {
        const Vec3& h = level.hintPath[k];
        if (!WholeCell(h.x, size) || !WholeCell(h.y, size))
            return "hint cell " + std::to_string(k) + " " + PointName(h) + " is off the board";
    }
    return std::nullopt;
}

}  // namespace ball
