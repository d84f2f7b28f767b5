// One level of a pack: its numbers, its two texts and their parsed records.
#pragma once

#include <cstdint>
#include <string>

#include "block/format/hint_infor.h"
#include "block/format/level_data.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace block {

class LevelBlock {
public:
    static constexpr int32_t kMaxStars = 3;  // a solve rates one to three stars
    int32_t levelStage = 0;                  // 1-based number inside its pack
    int32_t levelShowStage = 0;              // 1-based number across all packs, the one shown
    int32_t gameMode = 0;                    // idGameMode of its pack
    int32_t star = 0;                        // best rating held in memory, 0 to 3
    int32_t valueAddTotalStar = 0;           // rise of the best rating at the last win
    std::string data;                        // layout text
    std::string hintData;                    // hint text
    LevelData levelData;                     // parsed layout, empty until LoadBlock
    HintContainer hintContainer;             // parsed steps, empty until LoadHint
    std::string packName;                    // nameGameMode of its pack, for log lines
    // A daily puzzle's date as yyyymmdd (0 for a pack's level): it belongs to no pack, and its
    // best moves and rating live under the daily's own keys.
    int32_t dailyDate = 0;

    // Parses data into levelData once; later calls find it filled and return. A text that is not
    // a well-formed layout is rejected at its first parse: one error line naming pack and level,
    // the list stays empty, the level cannot be started and is not parsed again.
    void LoadBlock(eng::Log& log);
    // The same for hintData and hintContainer. Once both texts are parsed, the steps are played
    // on the layout; a step that names a missing block or a move the board cannot make marks the
    // hints unusable, with one error line.
    void LoadHint(eng::Log& log);
    // LoadHint, then LoadBlock.
    void Load(eng::Log& log);

    // The layout is parsed and places a key block, and neither text was rejected.
    bool CanStart() const;
    // The hint steps are parsed, there is at least one, and each can be played in turn.
    bool HintsUsable() const;
    // "pack "<name>" level <n>", for log lines.
    std::string Where() const;

    // Saved progress: the best rating under "Star_{gameMode}_{levelStage}" and the best move
    // count under "Move_{gameMode}_{levelStage}" (0: never solved); a daily's under
    // "daily_block_stars_{date}" and "daily_block_moves_{date}".
    std::string StarKey() const;
    std::string MoveKey() const;
    int32_t GetStar(eng::PreferenceStore& prefs) const;
    // Keeps the best rating: stores s only when it beats the stored one; valueAddTotalStar is
    // the rise (0 when none).
    void SaveStar(eng::PreferenceStore& prefs, int32_t stars);
    int32_t LoadBestMove(eng::PreferenceStore& prefs) const;
    void SaveBestMove(eng::PreferenceStore& prefs, int32_t bestMove) const;

private:
    void CheckHintsOnce(eng::Log& log);

    bool layoutRejected_ = false;
    bool hintRejected_ = false;
    bool hintsChecked_ = false;
    bool hintsPlayable_ = false;
};

}  // namespace block
