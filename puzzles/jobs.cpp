// A job's kind to the map that does it.
#include "puzzles/jobs.h"

#include "puzzles/ball/distance_map.h"
#include "puzzles/block/distance_map.h"

namespace puzzles {

std::optional<std::vector<uint8_t>> RunJob(std::string_view kind, std::string_view input) {
    if (kind == ball::DistanceMap::kJobKind) return ball::DistanceMap::TablesFor(input);
    if (kind == block::DistanceMap::kJobKind) return block::DistanceMap::TablesFor(input);
    return std::nullopt;
}

}  // namespace puzzles
