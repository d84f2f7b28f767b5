// Fuzz target: a ball level record, read, written back and read again, and seen as a position.
#include <cstdlib>
#include <string_view>

#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/format/puzzle_view.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int ballLevel(const uint8_t* data, size_t size) {
    const auto read = ball::ReadLevel(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.level) return 0;
    // What the writer makes of a record must read back as the same record.
    const auto again = ball::ReadLevel(ball::WriteLevel(*read.level));
    if (!again.level || !(*again.level == *read.level)) std::abort();
    ball::PositionOf(*read.level);
    ball::HintCellsOf(*read.level);
    return 0;
}

// The first levels of every shipped world: enough shapes, and a quick start for the fuzzer.
std::vector<std::string> ballLevelSeeds(const std::filesystem::path& assets) {
    std::vector<std::string> seeds;
    for (int world = 0; world < 5; ++world)
        for (int level = 0; level < 8; ++level) {
            const auto file = assets / "levels" / "ball" / ("World_" + std::to_string(world)) /
                              ("Level_" + std::to_string(level) + ".json");
            std::string text = readFile(file);
            if (!text.empty()) seeds.push_back(std::move(text));
        }
    return seeds;
}

}  // namespace fuzz
