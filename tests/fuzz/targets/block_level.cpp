// Fuzz target: a block level's layout text and hint text, joined by a NUL byte.
#include <cstdlib>
#include <string_view>

#include "block/format/level_texts.h"
#include "block/format/pack_files.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int blockLevel(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    const std::string_view layoutText = input.substr(0, cut);
    const std::string_view hintText = cut == std::string_view::npos ? "" : input.substr(cut + 1);

    std::string why;
    auto layout = block::ParseLayout(layoutText, &why);
    auto hints = block::ParseHints(hintText, &why);
    if (layout) {
        // What the game writes back must read back the same.
        auto again = block::ParseLayout(layout->GetData(), &why);
        if (!again || again->blockInfors != layout->blockInfors) std::abort();
    }
    if (layout && hints) block::HintsPlayable(*layout, *hints, &why);
    return 0;
}

std::vector<std::string> blockLevelSeeds(const std::filesystem::path& assets) {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "levels" / "block")) {
        auto pack = block::ReadPackFile(readFile(entry.path()), nullptr);
        if (!pack) continue;
        for (const auto& level : pack->levels)
            seeds.push_back(level.layout + std::string(1, '\0') + level.hint);
    }
    return seeds;
}

}  // namespace fuzz
