// Parsing a level's texts once, rejecting malformed ones with a log line.
#include "block/level_block.h"

#include "block/json_helper.h"
#include "block/layout_board.h"

namespace block {

std::string LevelBlock::Where() const {
    const std::string pack =
        packName.empty() ? "pack " + std::to_string(gameMode) : "pack \"" + packName + "\"";
    return pack + " level " + std::to_string(levelStage);
}

void LevelBlock::LoadBlock(eng::Log& log) {
    if (!levelData.blockInfors.empty() || layoutRejected_) return;
    std::string why;
    auto records = JsonHelper::FromJson<BlockInfor>(data, &why);
    if (records && records->size() >= 2) {
        LevelData parsed{*records};
        if (!LayoutBoard(parsed, &why)) records.reset();
    }
    if (!records) {
        layoutRejected_ = true;
        log.error("Level rejected: " + Where() + ": layout: " + why);
        return;
    }
    levelData.blockInfors = std::move(*records);
    CheckHintsOnce(log);
}

void LevelBlock::LoadHint(eng::Log& log) {
    if (!hintContainer.hints.empty() || hintRejected_) return;
    std::string why;
    auto records = JsonHelper::FromJson<HintInfor>(hintData, &why);
    if (!records) {
        hintRejected_ = true;
        log.error("Level rejected: " + Where() + ": hint: " + why);
        return;
    }
    hintContainer.hints = std::move(*records);
    CheckHintsOnce(log);
}

void LevelBlock::Load(eng::Log& log) {
    LoadHint(log);
    LoadBlock(log);
}

void LevelBlock::CheckHintsOnce(eng::Log& log) {
    if (hintsChecked_ || hintContainer.hints.empty() || levelData.blockInfors.empty()) return;
    hintsChecked_ = true;
    std::string why;
    if (const auto board = LayoutBoard(levelData, &why)) {
        hintsPlayable_ = CheckHints(*board, hintContainer, &why);
    } else {
        // A lone closing element places nothing, so no step has a block to move.
        hintsPlayable_ = false;
        why = "step 0: there is no block " + std::to_string(hintContainer.hints[0].blockIndex) +
              " (the layout places none)";
    }
    if (!hintsPlayable_) log.error("Level hints unusable: " + Where() + ": " + why);
}

bool LevelBlock::CanStart() const {
    return !layoutRejected_ && !hintRejected_ && levelData.blockInfors.size() >= 2;
}

bool LevelBlock::HintsUsable() const {
    return hintsChecked_ && hintsPlayable_ && !hintRejected_ && CanStart();
}

}  // namespace block
