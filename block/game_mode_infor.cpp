// A pack's saved progress: its furthest unlocked level and the star balance it was built with.
#include "block/game_mode_infor.h"

#include <algorithm>

#include "block/star_balance.h"
#include "block/stored_value.h"

namespace block {

// Keeps a pack's progress in the preference store: the furthest level under a key made from the
// id, the unlock flag under one made from name and id. Changing either part of a key leaves the
// old entry unread.
std::string GameModeInfor::ModeKey(int32_t id) { return "Mode_" + std::to_string(id); }

std::string GameModeInfor::UnlockKey() const {
    return "PackListItem" + nameGameMode + std::to_string(idGameMode);
}

bool GameModeInfor::IsOpen(const eng::PreferenceStore& prefs) const {
    return starRequest <= 0 || prefs.getInt(UnlockKey(), 0) != 0;
}

void GameModeInfor::LoadLevel(eng::PreferenceStore& prefs) {
    const auto levels = static_cast<int32_t>(datas.size());
    // The max keeps the upper bound at 1 for a pack without levels.
    currentLevel = StoredValue::Int(prefs, ModeKey(idGameMode), 1, std::max(1, levels), 1);
}

void GameModeInfor::SaveLevel(eng::PreferenceStore& prefs) const {
    prefs.setInt(ModeKey(idGameMode), currentLevel);
}

void GameModeInfor::LoadTotalStar(eng::PreferenceStore& prefs) {
    totalStarInMode = StarBalance::Get(prefs);
}

// Writes this pack's copy over the balance all packs share, so the copy must be current.
void GameModeInfor::SaveTotalStar(eng::PreferenceStore& prefs) const {
    StarBalance::Set(prefs, totalStarInMode);
}

}  // namespace block
