// Fuzz target: a ball level record. The compact form's fast path must agree with the general
// parser on every text (it never decides what is refused); a record read is written back and read
// again to the same record, and seen as a position.
#include <string_view>

#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/format/puzzle_view.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int ballLevel(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ball::ReadLevel(text);
    const auto general = ball::ReadLevelGeneral(text);
    check(read.level.has_value() == general.level.has_value(),
          "the fast path and the general parser disagree on refusing: " + read.error + " / " +
              general.error);
    if (!read.level) return 0;
    check(*read.level == *general.level, "the fast path and the general parser read two records");
    const std::string written = ball::WriteLevel(*read.level);
    const auto again = ball::ReadLevel(written);
    check(again.level.has_value(), "a written record is refused: " + again.error + "\n" + written);
    check(*again.level == *read.level, "a written record reads back otherwise\n" + written);
    const auto againGeneral = ball::ReadLevelGeneral(written);
    check(againGeneral.level && *againGeneral.level == *read.level,
          "the general parser reads a written record otherwise\n" + written);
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
