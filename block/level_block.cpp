// Parsing a level's texts once, rejecting malformed ones with a log line.
#include "block/level_block.h"

#include "block/format/level_texts.h"

namespace block {

// Each text is parsed at most once successfully or rejected for good, and both loaders end in the
// same check that plays the hint steps on the layout. The loaders may run in either order.
// Rejection flags and the check's result are what CanStart and HintsUsable answer from, and the
// name built here opens the error lines.
std::string LevelBlock::Where() const {
    if (dailyDate != 0) return "daily " + std::to_string(dailyDate);
    const std::string pack =
        packName.empty() ? "pack " + std::to_string(gameMode) : "pack \"" + packName + "\"";
    return pack + " level " + std::to_string(levelStage);
}

void LevelBlock::LoadBlock(eng::Log& log) {
    if (!levelData.blockInfors.empty() || layoutRejected_) return;
    std::string why;
    auto parsed = ParseLayout(data, &why);
    if (!parsed) {
        layoutRejected_ = true;
        log.error("Level rejected: " + Where() + ": layout: " + why);
        return;
    }
    levelData = std::move(*parsed);
    CheckHintsOnce(log);
}

void LevelBlock::LoadHint(eng::Log& log) {
    if (!hintContainer.hints.empty() || hintRejected_) return;
    std::string why;
    auto parsed = ParseHints(hintData, &why);
    if (!parsed) {
        hintRejected_ = true;
        log.error("Level rejected: " + Where() + ": hint: " + why);
        return;
    }
    hintContainer = std::move(*parsed);
    CheckHintsOnce(log);
}

void LevelBlock::Load(eng::Log& log) {
    LoadHint(log);
    LoadBlock(log);
}

void LevelBlock::CheckHintsOnce(eng::Log& log) {
    // The loader that finishes first finds the other list still empty and leaves; the second one
    // gets past this line and runs the check.
    if (hintsChecked_ || hintContainer.hints.empty() || levelData.blockInfors.empty()) return;
    hintsChecked_ = true;
    std::string why;
    hintsPlayable_ = HintsPlayable(levelData, hintContainer, &why);
    if (!hintsPlayable_) log.error("Level hints unusable: " + Where() + ": " + why);
}

bool LevelBlock::CanStart() const {
    // Before LoadBlock has run the list is empty, so the answer is false. Hints that parse but
    // cannot be played do not bar a start; a hint text that fails to parse does.
    return !layoutRejected_ && !hintRejected_ && levelData.blockInfors.size() >= 2;
}

bool LevelBlock::HintsUsable() const {
    return hintsChecked_ && hintsPlayable_ && !hintRejected_ && CanStart();
}

}  // namespace block
