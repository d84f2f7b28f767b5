// A won level: best move, rating, popup, saving, unlocking, and moving on to the next level.
#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/core/engine.h"

namespace block {

void GameManager::SetBestMove() {
    if (!CurrentLevel) return;
    if (bestMove == 0 || move < bestMove) {
        bestMove = move;
        CurrentLevel->SaveBestMove(engine().prefs(), move);
        // The label follows at once: the game screen stays up behind the win popup.
        ShowBestMove();
    }
}

int32_t GameManager::CaculatorStarLevel() const {
    const auto h =
        CurrentLevel ? static_cast<int32_t>(CurrentLevel->hintContainer.hints.size()) : 0;
    if (move <= h + 1) return 3;
    if (move <= h + 4) return 2;
    return 1;
}

void GameManager::WinGame(bool popup) {
    if (!CurrentLevel) return;
    if (CurrentLevel->dailyDate != 0) {
        WinDaily(popup);
        return;
    }
    SetBestMove();
    const int32_t stars = CaculatorStarLevel();
    if (popup && showWinPopup) showWinPopup(stars, move, bestMove);
    eng::PreferenceStore& prefs = engine().prefs();
    CurrentLevel->SaveStar(prefs, stars);
    const auto packIndex = static_cast<size_t>(CurrentLevel->gameMode);
    if (packIndex >= gameModeInfors.size()) return;
    GameModeInfor& pack = gameModeInfors[packIndex];
    const auto n = static_cast<int32_t>(pack.datas.size());
    int32_t next = CurrentLevel->levelStage + 1;
    if (next > n) next = n - 1;
    if (pack.currentLevel < next) {
        pack.currentLevel = next;
        pack.SaveLevel(prefs);
    }
}

// A daily keeps its result under keys of its own and touches no pack's progress.
void GameManager::WinDaily(bool popup) {
    const int32_t stars = CaculatorStarLevel();
    if (onDailyWon) onDailyWon(*CurrentLevel, stars);
    bestMove = CurrentLevel->LoadBestMove(engine().prefs());
    ShowBestMove();
    if (popup && showWinPopup) showWinPopup(stars, move, bestMove);
}

void GameManager::NextLevel() {
    if (++countInterstitial >= maxWatchInterstitial) {
        countInterstitial = 0;
        if (onInterstitialRequest) onInterstitialRequest();
    }
    if (!CurrentLevel) return;
    if (CurrentLevel->dailyDate != 0) {
        if (onDailyNext) onDailyNext();
        return;
    }
    const int32_t p = CurrentLevel->gameMode;
    const auto k = static_cast<size_t>(CurrentLevel->levelStage);
    LevelBlock* next = nullptr;
    auto own = AllLevels.find(p);
    if (own != AllLevels.end() && k < own->second.size()) {
        next = &own->second[k];
    } else {
        // The first level of the following pack, wrapping to the first; packs without levels
        // are passed over. Only an open pack is entered, and it becomes the selected one, so
        // the title and the level pages are that pack's.
        const auto packs = static_cast<int32_t>(AllLevels.size());
        int32_t q = -1;
        for (int32_t step = 1; step <= packs && q < 0; ++step)
            if (!AllLevels[(p + step) % packs].empty()) q = (p + step) % packs;
        if (q < 0 || static_cast<size_t>(q) >= gameModeInfors.size()) return;
        const GameModeInfor& pack = gameModeInfors[static_cast<size_t>(q)];
        if (!pack.IsOpen(engine().prefs())) {
            if (onPackLocked) onPackLocked(q);
            return;
        }
        GAME_MODE(pack.nameGameMode);
        SelectedGameMode(q);
        next = &AllLevels[q].front();
    }
    CurrentLevel = next;
    CurrentLevel->LoadHint(engine().log());
    CurrentLevel->LoadBlock(engine().log());
    PlayGame();
    if (PlayingManager::instance) PlayingManager::instance->PlayGame(0.06f);
}

}  // namespace block
