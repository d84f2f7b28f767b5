// Level record to text, through nlohmann's insertion-ordered JSON.
#include "ball/format/level_writer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace ball {
namespace {

// Builds the text of a level as nested JSON values from the inside out. Each tile's sides become
// an array within its tile object, and the finished tile and hint arrays are then moved into the
// outer record. Enums go out as their integer values, and hint coordinates pass through a helper
// that drops a needless fraction, so 2.0 is written as 2 while 0.5 stays a float.
nlohmann::ordered_json Coordinate(float v) {
    // The 1e9 bound keeps the integer cast in range, and NaN and infinities stay out of it.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f)
        return static_cast<std::int64_t>(v);
    return v;
}

}  // namespace

std::string WriteLevel(const Level& level) {
    nlohmann::ordered_json maps = nlohmann::ordered_json::array();
    for (const TileP& tile : level.maps) {
        nlohmann::ordered_json paths = nlohmann::ordered_json::array();
        for (TileKinds::Path side : tile.paths) paths.push_back(static_cast<std::int32_t>(side));
        maps.push_back({{"type", static_cast<std::int32_t>(tile.type)},
                        {"paths", std::move(paths)},
                        {"hasStar", tile.hasStar}});
    }
    nlohmann::ordered_json hints = nlohmann::ordered_json::array();
    for (const Vec3& h : level.hintPath)
        hints.push_back({{"x", Coordinate(h.x)}, {"y", Coordinate(h.y)}, {"z", Coordinate(h.z)}});
    // Insertion order is output order here, so moving an entry changes the written text.
    const nlohmann::ordered_json record = {{"mode", static_cast<std::int32_t>(level.mode)},
                                           {"size", level.size},
                                           {"targetMove", level.targetMove},
                                           {"maps", std::move(maps)},
                                           {"hintPath", std::move(hints)}};
    return record.dump() + "\n";
}

}  // namespace ball
