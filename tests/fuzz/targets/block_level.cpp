// Fuzz target: a block level's layout text and hint text, joined by a NUL byte. Each is read,
// written and read again to the same records; the hints are played from the layout twice to the
// same verdict.
#include <string_view>

#include "block/format/json_helper.h"
#include "block/format/level_texts.h"
#include "block/format/pack_files.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

// Splits the input at its first NUL and parses the two halves on their own, so a refused layout
// does not keep the hints from being checked, nor the reverse. A half that parses must survive a
// trip through its writer; the hints are played against the layout just when both halves parse.
// The seed function joins shipped levels in the same form the target splits.
int blockLevel(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    // With no NUL, cut is npos and the whole input is the layout. Later NULs stay in the hints:
    // "ab\0cd\0e" gives "ab" and "cd\0e".
    const std::string_view layoutText = input.substr(0, cut);
    const std::string_view hintText = cut == std::string_view::npos ? "" : input.substr(cut + 1);

    std::string why;
    const auto layout = block::ParseLayout(layoutText, &why);
    const auto hints = block::ParseHints(hintText, &why);
    if (layout) {
        const std::string written = layout->GetData();
        const auto again = block::ParseLayout(written, &why);
        check(again.has_value(), "a written layout is refused: " + why + "\n" + written);
        check(again->blockInfors == layout->blockInfors, "a written layout reads otherwise");
        check(again->GetData() == written, "a layout written twice gives two texts");
    }
    if (hints) {
        const std::string written = block::JsonHelper::ToJson(hints->hints);
        const auto again = block::ParseHints(written, &why);
        check(again.has_value(), "written hints are refused: " + why + "\n" + written);
        check(again->hints == hints->hints, "written hints read otherwise");
    }
    if (layout && hints) {
        std::string first, second;
        const bool playable = block::HintsPlayable(*layout, *hints, &first);
        check(block::HintsPlayable(*layout, *hints, &second) == playable && first == second,
              "the same hints played twice give two verdicts");
        // A refusal must give its reason, except for an empty hint list, which may be unplayable
        // without one.
        check(playable || !first.empty() || hints->hints.empty(),
              "unplayable hints with no reason");
    }
    return 0;
}

std::vector<std::string> blockLevelSeeds(const std::filesystem::path& assets) {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "levels" / "block")) {
        auto pack = block::ReadPackFile(readFile(entry.path()), nullptr);
        if (!pack) continue;
        // The separator is built as a one-character string, because a plain "\0" literal would
        // convert to an empty string and the two texts would run together.
        for (const auto& level : pack->levels)
            seeds.push_back(level.layout + std::string(1, '\0') + level.hint);
    }
    return seeds;
}

}  // namespace fuzz
