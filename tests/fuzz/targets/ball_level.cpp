// Fuzz target: a ball level record, under the game's rules and the editor's looser draft rules.
// The compact form's fast path must agree with the general parser on every text (it never decides
// what is refused); what the game takes, the editor takes; a record read is written back and read
// again to the same record, and seen as a position.
#include <string_view>

#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/format/puzzle_view.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

// The record read under the rules, held to the oracles.
std::optional<ball::Level> readChecked(std::string_view text, ball::LevelRules rules) {
    const auto read = ball::ReadLevel(text, rules);
    const auto general = ball::ReadLevelGeneral(text, rules);
    check(read.level.has_value() == general.level.has_value(),
          "the fast path and the general parser disagree on refusing: " + read.error + " / " +
              general.error);
    if (!read.level) return std::nullopt;
    check(*read.level == *general.level, "the fast path and the general parser read two records");
    const std::string written = ball::WriteLevel(*read.level);
    const auto again = ball::ReadLevel(written, rules);
    check(again.level.has_value(), "a written record is refused: " + again.error + "\n" + written);
    check(*again.level == *read.level, "a written record reads back otherwise\n" + written);
    const auto againGeneral = ball::ReadLevelGeneral(written, rules);
    check(againGeneral.level && *againGeneral.level == *read.level,
          "the general parser reads a written record otherwise\n" + written);
    return read.level;
}

}  // namespace

int ballLevel(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto played = readChecked(text, ball::LevelRules::Play);
    const auto draft = readChecked(text, ball::LevelRules::Draft);
    check(!played || draft, "the editor refuses a level the game plays");
    if (played) check(*played == *draft, "the game and the editor read two records");
    if (draft) {
        ball::PositionOf(*draft);
        ball::HintCellsOf(*draft);
    }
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
