// A level's saved rating and best move count.
#include <limits>

#include "block/level_block.h"
#include "block/stored_value.h"
#include "common/daily/daily_record.h"

namespace block {

// Saved ratings and move counts go through keys built from the level's numbers, so pack 2, level 5
// reads "Star_2_5"; renumbering a level detaches its progress. A daily's date switches both keys.
std::string LevelBlock::StarKey() const {
    if (dailyDate != 0) return common::daily::DailyRecord::StarsKey("block", dailyDate);
    return "Star_" + std::to_string(gameMode) + "_" + std::to_string(levelStage);
}

std::string LevelBlock::MoveKey() const {
    if (dailyDate != 0) return common::daily::DailyRecord::MovesKey("block", dailyDate);
    return "Move_" + std::to_string(gameMode) + "_" + std::to_string(levelStage);
}

int32_t LevelBlock::GetStar(eng::PreferenceStore& prefs) const {
    return StoredValue::Int(prefs, StarKey(), 0, kMaxStars, 0);
}

void LevelBlock::SaveStar(eng::PreferenceStore& prefs, int32_t stars) {
    valueAddTotalStar = 0;
    const int32_t old = GetStar(prefs);
    // With 1 stored, a win of 3 saves 3 and a rise of 2; a later win of 2 stops here, the rise
    // already reset to 0.
    if (old >= stars) return;
    star = stars;
    valueAddTotalStar = stars - old;
    prefs.setInt(StarKey(), stars);
}

int32_t LevelBlock::LoadBestMove(eng::PreferenceStore& prefs) const {
    return StoredValue::Int(prefs, MoveKey(), 0, std::numeric_limits<int32_t>::max(), 0);
}

// Overwrites without comparing; GameManager::SetBestMove decides first whether the count is
// better.
void LevelBlock::SaveBestMove(eng::PreferenceStore& prefs, int32_t bestMove) const {
    prefs.setInt(MoveKey(), bestMove);
}

}  // namespace block
