// One pack of levels (a "game mode") and its saved progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace block {

struct GameModeInfor {
    std::string nameGameMode;
    int32_t idGameMode = 0;      // equal to the pack's position in the list
    std::string bannerGameMode;  // art name of the pack list's banner
    int32_t starRequest = 1;
    int32_t totalStarInMode = 0;
    int32_t currentLevel = 0;            // 1-based furthest unlocked level
    std::vector<std::string> datas;      // layout texts, level 1 first
    std::vector<std::string> hintsData;  // hint texts, parallel to datas

    static std::string ModeKey(int32_t idGameMode);  // "Mode_{0}"
    // "PackListItem" + name + id: set to 1 once the pack is bought.
    std::string UnlockKey() const;
    // Bought, or free (a free pack opens at the first tap without asking anything).
    bool IsOpen(const eng::PreferenceStore& prefs) const;
    static constexpr const char* kTotalStarKey = "TotalStar_MoveBlock";

    void LoadLevel(eng::PreferenceStore& prefs);
    void SaveLevel(eng::PreferenceStore& prefs) const;
    void LoadTotalStar(eng::PreferenceStore& prefs);
    void SaveTotalStar(eng::PreferenceStore& prefs) const;
};

}  // namespace block
