// The block game's catalogue and play state: packs turned into numbered levels, saved progress,
// the selected pack, the level being played, its move counter and the game screen's labels.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "block/data_in_game.h"
#include "block/game_mode_infor.h"
#include "block/level_block.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"

namespace block {

class GameManager : public eng::Behaviour {
public:
    static constexpr int32_t gridWidth = 6;
    static constexpr int32_t gridHeight = 6;
    static constexpr float speedMoveBlock = 0.5f;  // declared slide time; nothing reads it
    static constexpr int32_t totalLevelInPage = 9;
    static constexpr int32_t maxWatchInterstitial = 2;
    static constexpr int32_t kStarsPerWin = 4;

    static inline eng::Ref<GameManager> instance;

    // The chosen pack's name, shown as the pack title. It lives on the live instance (empty
    // when there is none), so nothing outlives the scene.
    static std::string GAME_MODE();
    static void GAME_MODE(std::string name);

    // Scene data.
    std::vector<GameModeInfor> gameModeInfors;
    eng::Ref<eng::Text> levelText, packText, moveText, bestMoveText;
    // Called with (stars, moves, best moves) when a won level has been rated.
    std::function<void(int32_t, int32_t, int32_t)> showWinPopup;
    // Called on every second NextLevel: the place to show an interstitial.
    std::function<void()> onInterstitialRequest;
    // Called with the pack's position when Next after a pack's last level finds the following
    // pack locked: the place to show that pack in the pack list.
    std::function<void(int32_t)> onPackLocked;
    // A won daily (CurrentLevel->dailyDate set), rated: the place to keep its result, in
    // place of the pack's saving; and Next after it, in place of the next level.
    std::function<void(const LevelBlock&, int32_t stars)> onDailyWon;
    std::function<void()> onDailyNext;
    bool testMode = false;

    // Catalogue and play state. AllLevels is filled once at creation and never resized, so
    // pointers into it stay valid for the scene's life.
    std::map<int32_t, std::vector<LevelBlock>> AllLevels;
    int32_t move = 0;
    int32_t bestMove = 0;
    int32_t totalStarEarnAllMode = 0;
    int32_t totalStarAllMode = 0;
    int32_t countInterstitial = 0;
    LevelBlock* CurrentLevel = nullptr;
    int32_t levelGameMode = 0;
    std::vector<LevelBlock>* CurrentLevelsInGameMode = nullptr;

    const block::DataInGame& DataInGame() const { return dataInGame_; }
    void DataInGame(block::DataInGame data) { dataInGame_ = data; }
    std::vector<GameModeInfor>& GetAllGameMode() { return gameModeInfors; }
    GameModeInfor* CurrentGameMode() const { return currentGameMode_; }
    void CurrentGameMode(GameModeInfor* mode) { currentGameMode_ = mode; }
    // The star balance, read from the store each time.
    int32_t GetTotalStarEarnAllMode() const;

    // Builds the catalogue from gameModeInfors and reads progress (done at creation).
    void BuildCatalogue(eng::PreferenceStore& prefs);

    void SelectedGameMode(int32_t position);
    std::vector<LevelBlock*> GetListLevelPage(int32_t page) const;
    int32_t GetTotalPageMode() const;
    std::vector<LevelBlock>& GetLevelGameMode(int32_t position);
    int32_t GetLevelCompleteMode(int32_t position) const;
    std::string TotalStarInGameMode(int32_t position) const;
    std::string TotalStarInAllMode() const;
    std::string TotalStarEarnAllMode() const;

    // Labels and counters of CurrentLevel; a level that cannot be started is left alone.
    void PlayGame();
    void UpdateMove();
    void SetBestMove();
    int32_t CaculatorStarLevel() const;
    // Rates and saves the won level; the popup only when the player is still there.
    void WinGame(bool popup = true);
    void NextLevel();

    void onCreate() override;

private:
    static void SetText(const eng::Ref<eng::Text>& label, std::string text);
    void ShowBestMove();
    void WinDaily(bool popup);

    block::DataInGame dataInGame_;
    GameModeInfor* currentGameMode_ = nullptr;
    std::string gameModeName_;
};

}  // namespace block
