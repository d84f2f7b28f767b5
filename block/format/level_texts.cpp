// Accepting or rejecting a level's layout and hint texts.
#include "block/format/level_texts.h"

#include "block/format/json_helper.h"
#include "block/format/layout_board.h"

namespace block {

std::optional<LevelData> ParseLayout(std::string_view text, std::string* why) {
    auto records = JsonHelper::FromJson<BlockInfor>(text, why);
    if (!records) return std::nullopt;
    LevelData parsed{std::move(*records)};
    // Fewer than two elements place nothing; they are kept, and such a level cannot start.
    if (parsed.blockInfors.size() >= 2 && !LayoutBoard(parsed, why)) return std::nullopt;
    return parsed;
}

std::optional<HintContainer> ParseHints(std::string_view text, std::string* why) {
    auto records = JsonHelper::FromJson<HintInfor>(text, why);
    if (!records) return std::nullopt;
    return HintContainer{std::move(*records)};
}

bool HintsPlayable(const LevelData& layout, const HintContainer& hints, std::string* why) {
    if (hints.hints.empty()) return false;
    if (const auto board = LayoutBoard(layout, why)) return CheckHints(*board, hints, why);
    // A lone closing element places nothing, so no step has a block to move.
    if (why)
        *why = "step 0: there is no block " + std::to_string(hints.hints[0].blockIndex) +
               " (the layout places none)";
    return false;
}

}  // namespace block
