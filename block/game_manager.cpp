// The catalogue: packs into numbered levels, pages and star texts, and the labels of a start.
#include "block/game_manager.h"

#include <algorithm>
#include <limits>

#include "block/star_balance.h"
#include "engine/core/engine.h"

namespace block {

// Builds the catalogue at creation, then serves pages, star texts and the labels of a started
// level from it. BuildCatalogue turns each pack's texts into levels in AllLevels, and
// SelectedGameMode points the current pack and level list into that storage. Paging reads through
// that pointer, so before a selection it finds no levels and no pages. PlayGame resets the move
// count and labels for CurrentLevel, and UpdateMove counts on from there. The star texts read the
// stored balance on each call, not the totals summed at build time.
std::string GameManager::GAME_MODE() { return instance ? instance->gameModeName_ : std::string(); }

void GameManager::GAME_MODE(std::string name) {
    if (instance) instance->gameModeName_ = std::move(name);
}

void GameManager::onCreate() {
    instance = this;
    BuildCatalogue(engine().prefs());
}

void GameManager::BuildCatalogue(eng::PreferenceStore& prefs) {
    totalStarAllMode = 0;
    totalStarEarnAllMode = 0;
    // Clearing destroys the levels, so pointers into the old lists must be taken again after a
    // rebuild.
    AllLevels.clear();
    int32_t before = 0;  // levels of the packs already handled
    // Every pack holds the one shared balance: summed wide, so a large balance cannot overflow.
    int64_t earned = 0;
    for (size_t p = 0; p < gameModeInfors.size(); ++p) {
        GameModeInfor& mode = gameModeInfors[p];
        const auto key = static_cast<int32_t>(p);
        mode.LoadTotalStar(prefs);
        totalStarAllMode += 3 * static_cast<int32_t>(mode.datas.size());
        earned += mode.totalStarInMode;
        std::vector<LevelBlock>& levels = AllLevels[key];
        if (p > 0) before += static_cast<int32_t>(gameModeInfors[p - 1].datas.size());
        mode.LoadLevel(prefs);
        levels.reserve(mode.datas.size());
        for (size_t k = 0; k < mode.datas.size(); ++k) {
            LevelBlock& level = levels.emplace_back();
            level.data = mode.datas[k];
            // A pack short of hint texts leaves the rest empty: those levels have no hint.
            if (k < mode.hintsData.size()) level.hintData = mode.hintsData[k];
            level.levelStage = static_cast<int32_t>(k) + 1;
            // The shown number runs on across packs: if the first pack has 20 levels, level 1 of
            // the second has levelStage 1 and levelShowStage 21.
            level.levelShowStage = before + static_cast<int32_t>(k) + 1;
            level.gameMode = mode.idGameMode;
            level.packName = mode.nameGameMode;
        }
    }
    // Three packs each holding 1,000,000,000 sum to 3,000,000,000, which is capped at
    // 2,147,483,647 before narrowing.
    totalStarEarnAllMode =
        static_cast<int32_t>(std::min<int64_t>(earned, std::numeric_limits<int32_t>::max()));
    if (testMode) totalStarEarnAllMode = 1000;
    dataInGame_ = block::DataInGame::SetValueDefault();
    dataInGame_ = block::DataInGame::Load(prefs);
}

int32_t GameManager::GetTotalStarEarnAllMode() const { return StarBalance::Get(engine().prefs()); }

void GameManager::SelectedGameMode(int32_t position) {
    // at() throws for a position without a pack, before any member has changed and before
    // operator[] below could add an empty list for it.
    currentGameMode_ = &gameModeInfors.at(static_cast<size_t>(position));
    levelGameMode = position;
    CurrentLevelsInGameMode = &AllLevels[position];
}

std::vector<LevelBlock*> GameManager::GetListLevelPage(int32_t page) const {
    std::vector<LevelBlock*> out;
    if (!CurrentLevelsInGameMode || page < 0) return out;
    // Pages count from 0. With 12 levels a page and 30 levels, page 2 starts at index 24 and
    // returns the last 6; a page past the end returns none.
    const size_t first = static_cast<size_t>(page) * totalLevelInPage;
    for (size_t i = first; i < first + totalLevelInPage && i < CurrentLevelsInGameMode->size(); ++i)
        out.push_back(&(*CurrentLevelsInGameMode)[i]);
    return out;
}

int32_t GameManager::GetTotalPageMode() const {
    if (!CurrentLevelsInGameMode) return 0;
    const auto n = static_cast<int32_t>(CurrentLevelsInGameMode->size());
    // Rounds up so a part-filled last page counts: 30 levels at 12 a page give 41 / 12 = 3.
    return (n + totalLevelInPage - 1) / totalLevelInPage;
}

std::vector<LevelBlock>& GameManager::GetLevelGameMode(int32_t position) {
    return AllLevels[position];
}

int32_t GameManager::GetLevelCompleteMode(int32_t position) const {
    return gameModeInfors.at(static_cast<size_t>(position)).currentLevel;
}

// The position is ignored because the packs share one balance.
std::string GameManager::TotalStarInGameMode(int32_t) const {
    return std::to_string(GetTotalStarEarnAllMode());
}

std::string GameManager::TotalStarInAllMode() const {
    return std::to_string(GetTotalStarEarnAllMode());
}

std::string GameManager::TotalStarEarnAllMode() const {
    return std::to_string(GetTotalStarEarnAllMode());
}

void GameManager::SetText(const eng::Ref<eng::Text>& label, std::string text) {
    if (label) label->text(std::move(text));
}

void GameManager::PlayGame() {
    // A level whose texts were rejected is not started; the board says so once.
    if (!CurrentLevel || !CurrentLevel->CanStart()) return;
    SetText(levelText, std::to_string(CurrentLevel->levelShowStage));
    // A daily is in no pack: its title is its own.
    SetText(packText, CurrentLevel->dailyDate != 0 ? CurrentLevel->packName : GAME_MODE());
    SetText(moveText, "0");
    move = 0;
    bestMove = CurrentLevel->LoadBestMove(engine().prefs());
    ShowBestMove();
}

void GameManager::ShowBestMove() {
    if (!CurrentLevel) return;
    // A best of 0 means none is stored and shows as dashes. The number after the slash is the
    // count of hint steps: a best of 17 on a level with 14 steps reads 17/14.
    const std::string best = bestMove == 0 ? "--" : std::to_string(bestMove);
    SetText(bestMoveText, best + "/" + std::to_string(CurrentLevel->hintContainer.hints.size()));
}

void GameManager::UpdateMove() {
    ++move;
    SetText(moveText, std::to_string(move));
}

}  // namespace block
